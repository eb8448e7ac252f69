/*
 * Turns one SDL event into at most one engine input event and keeps no state from one event to the
 * next. The event type picks a helper for keys, the mouse or fingers, and each helper may refuse
 * its event by returning nothing. Pointer positions travel as fractions of the window from the top
 * left until ToPixels flips and scales them, so that mouse and touch share one path.
 */
#include "engine/input/SdlInput.h"

#include <SDL_events.h>

#include <map>

namespace engine {
namespace {

using eKind = InputEvent::eKind;

// Right only where the keys follow each other without gaps, as F1 to F12 and A to Z do in eKey.
eKey Nth(eKey first, int offset) {
    return static_cast<eKey>(static_cast<int>(first) + offset);
}

// Tries the named keys, then the character, then the place on the keyboard. The character goes
// before the place so that a Latin layout other than QWERTY keeps the letters printed on its keys.
eKey TranslateKey(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, eKey> NAMED{
        {SDLK_BACKSPACE, eKey::BACKSPACE},
        {SDLK_TAB, eKey::TAB},
        {SDLK_RETURN, eKey::ENTER},
        {SDLK_KP_ENTER, eKey::ENTER},
        {SDLK_ESCAPE, eKey::ESCAPE},
        {SDLK_AC_BACK, eKey::ESCAPE},
        {SDLK_SPACE, eKey::SPACE},
        {SDLK_DELETE, eKey::DELETE},
        {SDLK_UP, eKey::UP},
        {SDLK_DOWN, eKey::DOWN},
        {SDLK_LEFT, eKey::LEFT},
        {SDLK_RIGHT, eKey::RIGHT},
        {SDLK_HOME, eKey::HOME},
        {SDLK_END, eKey::END},
        {SDLK_LSHIFT, eKey::LEFT_SHIFT},
        {SDLK_RSHIFT, eKey::RIGHT_SHIFT},
        {SDLK_LCTRL, eKey::LEFT_CONTROL},
        {SDLK_RCTRL, eKey::RIGHT_CONTROL},
        {SDLK_LALT, eKey::LEFT_ALT},
        {SDLK_RALT, eKey::RIGHT_ALT},
    };
    if (const auto named = NAMED.find(key.sym); named != NAMED.end()) {
        return named->second;
    }
    if ((key.sym >= SDLK_a && key.sym <= SDLK_z) || (key.sym >= SDLK_0 && key.sym <= SDLK_9)) {
        // SDL's codes for letters and digits are their ASCII codes, and so are those of eKey:
        // SDLK_a and eKey::A are both 97.
        return static_cast<eKey>(key.sym);
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return Nth(eKey::F1, key.sym - SDLK_F1);
    }
    // A layout without Latin letters still has keys in their places.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // On a Russian layout the key in the place of A has a Cyrillic code, which fails the tests
        // above, and gives A here.
        return Nth(eKey::A, key.scancode - SDL_SCANCODE_A);
    }
    return eKey::NONE;
}

std::optional<InputEvent> TranslateKeyEvent(const SDL_KeyboardEvent& event) {
    const eKey key = TranslateKey(event.keysym);
    // SDL sends further key-downs while a key is held; dropping them leaves one KEY_DOWN for each
    // press.
    if (key == eKey::NONE || event.repeat != 0) {
        return std::nullopt;
    }
    return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
}

/// `fraction` counts from the top left.
Vector2 ToPixels(Vector2 fraction, Vector2 pixelSize) {
    // A fraction of (0.25, 0.25) in a picture of 800 by 600 gives (200, 450).
    return Vector2(fraction.x, 1 - fraction.y) * pixelSize;
}

/// SDL reports each touch as a mouse event too, and may do the reverse; those echoes are dropped.
std::optional<InputEvent> Mouse(eKind kind, Uint32 device, Vector2 fraction, Vector2 pixelSize) {
    // Without this test one touch would press twice, as a finger and as MOUSE.
    if (device == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    return InputEvent::Pointer(kind, ToPixels(fraction, pixelSize), InputEvent::MOUSE);
}

std::optional<InputEvent> Finger(eKind kind, const SDL_TouchFingerEvent& event, Vector2 pixelSize) {
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    constexpr SDL_FingerID ID_MASK = 0xFFFFFF;
    // The mask keeps the number positive and within an int, and adding 1 keeps it off MOUSE: SDL's
    // finger 0 becomes 1.
    const int finger = InputEvent::MOUSE + 1 + static_cast<int>(event.fingerId & ID_MASK);
    return InputEvent::Pointer(kind, ToPixels({event.x, event.y}, pixelSize), finger);
}

} // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, Vector2 windowSize, Vector2 pixelSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKeyEvent(event.key);
    case SDL_TEXTINPUT:
        return InputEvent::Text(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        // Dividing by the window's size removes its units: x 400 in a window 800 wide is 0.5, or
        // 800 in a picture 1600 wide.
        return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? eKind::POINTER_DOWN : eKind::POINTER_UP, event.button.which,
                     Vector2(event.button.x, event.button.y) / windowSize, pixelSize);
    case SDL_MOUSEMOTION:
        return Mouse(eKind::POINTER_MOVE, event.motion.which, Vector2(event.motion.x, event.motion.y) / windowSize,
                     pixelSize);
    case SDL_MOUSEWHEEL:
        return InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window already, so `windowSize` plays no
        // part.
        return Finger(eKind::POINTER_DOWN, event.tfinger, pixelSize);
    case SDL_FINGERMOTION:
        return Finger(eKind::POINTER_MOVE, event.tfinger, pixelSize);
    case SDL_FINGERUP:
        return Finger(eKind::POINTER_UP, event.tfinger, pixelSize);
    case SDL_WINDOWEVENT:
        // The explicit optional gives both branches a common type, which an InputEvent and nullopt
        // lack.
        return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? std::optional(InputEvent::ReleaseAll())
                                                                : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace engine
