#pragma once

#include "engine/math/Math.h"

#include <string>

namespace engine {

/// The keys that the game can tell apart. Those that type a character have its code.
// clang-format off
enum class eKey {
    NONE = 0, BACKSPACE = 8, TAB = 9, ENTER = 13, ESCAPE = 27, SPACE = 32,
    DIGIT_0 = '0', DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    UP = 64, DOWN, LEFT, RIGHT, HOME, END, LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DELETE = 127
};
// clang-format on

/// One thing that the player did. Positions are pixels from the bottom left of the screen.
struct InputEvent {
    enum class eKind { KEY_DOWN, KEY_UP, POINTER_DOWN, POINTER_MOVE, POINTER_UP, WHEEL, TEXT, RELEASE_ALL };

    /// The finger that the mouse, with its left button, counts as.
    static constexpr int MOUSE = 0;

    static InputEvent KeyDown(eKey key) { return {.kind = eKind::KEY_DOWN, .key = key}; }
    static InputEvent KeyUp(eKey key) { return {.kind = eKind::KEY_UP, .key = key}; }
    static InputEvent PointerDown(Vector2 at, int finger = MOUSE) { return Pointer(eKind::POINTER_DOWN, at, finger); }
    static InputEvent PointerMove(Vector2 to, int finger = MOUSE) { return Pointer(eKind::POINTER_MOVE, to, finger); }
    static InputEvent PointerUp(Vector2 at, int finger = MOUSE) { return Pointer(eKind::POINTER_UP, at, finger); }
    /// In notches; y is positive away from the player.
    static InputEvent Wheel(Vector2 notches) { return {.kind = eKind::WHEEL, .value = notches}; }
    static InputEvent Text(std::string typed) { return {.kind = eKind::TEXT, .text = std::move(typed)}; }
    /// Releases the keys and cancels the touches, as when the window loses the focus.
    static InputEvent ReleaseAll() { return {.kind = eKind::RELEASE_ALL}; }

    static InputEvent Pointer(eKind kind, Vector2 position, int finger) {
        return {.kind = kind, .finger = finger, .value = position};
    }

    eKind kind = eKind::RELEASE_ALL;
    eKey key = eKey::NONE;
    int finger = MOUSE;
    /// A pointer's position, or the wheel's turn.
    Vector2 value{};
    std::string text{};
};

} // namespace engine
