#pragma once

#include "engine/canvas/Control.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Binding.h"

namespace engine {

/// Clicks when it is pressed and released. While it is held, it and all below it are drawn darker and smaller;
/// neither colours nor transforms are written for that.
class Button : public Control {
    ENGINE_TYPE(Button, Control)

public:
    /// Runs the binding, then raises `OnClick`; does nothing unless the button is usable.
    void Click();
    /// The same, usable or not.
    void CallHandlers();
    bool IsPressed() const { return _isPressed; }
    /// The tint while it is not interactable.
    Color DisabledColor() const { return _disabledColor; }
    void SetDisabledColor(Color color) { _disabledColor = color; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Affect(CanvasState& state) const override;

    Event<> OnClick;

protected:
    void OnDisable() override;

private:
    void SetPressed(bool isPressed);
    float PressDepth() const;

    Binding _onClick;
    Color _pressedColor{0.82f, 0.82f, 0.82f};
    Color _disabledColor{0.62f, 0.62f, 0.66f};
    float _pressedScale = 0.95f;

    bool _isPressed = false;
    float _depthAtChange = 0;
    float _changeTime = 0;
};

} // namespace engine
