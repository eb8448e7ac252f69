/*
 * Turns pointer events into clicks and into a short press animation. Pointer down and up go
 * through `SetPressed`, which notes the time and the depth reached; `PressDepth` works out the
 * current depth from these whenever `Affect` asks. Nothing has to be updated from frame to frame.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr float PRESS_SECONDS = 0.05f;
constexpr float RELEASE_SECONDS = 0.12f;

} // namespace

ENGINE_DESCRIBE(Button, type) {
    type.Field("onClick", &Button::_onClick)
        .Field("pressedColor", &Button::_pressedColor)
        .Field("disabledColor", &Button::_disabledColor)
        .Field("pressedScale", &Button::_pressedScale)
        .Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsUsable()) {
        CallHandlers();
    }
}

void Button::CallHandlers() {
    _onClick.Invoke();
    OnClick.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(IsUsable());
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::Affect(CanvasState& state) const {
    if (!IsInteractable()) {
        state.tint = state.tint * _disabledColor;
    }
    const float depth = PressDepth();
    if (depth > 0) {
        const RectTransform& rect = GetRect();
        const Vector2 centre = ScreenSpace::Project(state.ToScreen(rect), rect.LocalRect().Centre());
        const float zoom = Math::Lerp(1, _pressedScale, depth);
        // Moves the picture so that the button shrinks about its own centre: at zoom 0.95, a
        // centre at 100 pixels shifts by 5. It needs the zoom from above this button, so it must
        // come before the next line.
        state.zoomShift += centre * (1 - zoom) * state.zoom;
        state.zoom *= zoom;
        state.tint = state.tint * Color::Lerp(Colors::WHITE, _pressedColor, depth);
    }
}

// The change time can stay as it is: from depth 0, a released button only clamps to 0 again.
void Button::OnDisable() {
    _isPressed = false;
    _depthAtChange = 0;
}

// The depth is taken first, since `PressDepth` reads the two fields that change after it. A press
// during a release thus goes on without a jump.
void Button::SetPressed(bool isPressed) {
    _depthAtChange = PressDepth();
    _changeTime = Time::UnscaledNow();
    _isPressed = isPressed;
}

// Released after 0.025 s, a button is at depth 0.5 and needs 0.06 s, half of `RELEASE_SECONDS`, to
// come back.
float Button::PressDepth() const {
    const float elapsed = Time::UnscaledNow() - _changeTime;
    return Math::Clamp01(_depthAtChange + (_isPressed ? elapsed / PRESS_SECONDS : -elapsed / RELEASE_SECONDS));
}

} // namespace engine
