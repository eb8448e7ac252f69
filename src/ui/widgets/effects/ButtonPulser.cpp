/*
 * Advances a phase each frame and turns its sine into the object's scale. The phase runs on while
 * pulsing is allowed and otherwise returns to 0, where the scale is 1.
 */
#include "ui/widgets/effects/ButtonPulser.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"

ENGINE_DESCRIBE(ButtonPulser, type) {
    type.Field("_scaleAmount", &ButtonPulser::_scaleAmount)
        .Field("_pulseSpeed", &ButtonPulser::_pulseSpeed)
        .Field("_button", &ButtonPulser::_button)
        .Field("_pulseForTime", &ButtonPulser::_pulseForTime)
        .Method("ResetPulseCounter", &ButtonPulser::ResetPulseCounter);
}

void ButtonPulser::OnFrame() {
    _counter += Time::Delta();
    if (!_button) {
        return;
    }
    const float step = Time::Delta() * _pulseSpeed;
    // Walking back to 0 instead of jumping there keeps the scale from snapping when the pulse
    // ends.
    _scalePulse =
        ShouldPulse() ? Math::Repeat(_scalePulse + step, 2 * Math::PI) : Math::MoveTowards(_scalePulse, 0, step);
    // An amount of 0.1 swings between 0.9 and 1.1.
    const float scale = 1 + std::sin(_scalePulse) * _scaleAmount;
    GetTransform().SetLocalScale({scale, scale, 1});
}

bool ButtonPulser::ShouldPulse() const {
    const bool hasTimeLeft = _pulseForTime == 0 || _counter < _pulseForTime;
    return hasTimeLeft && _button->IsInteractable() && CanvasGroup::AllowsInteraction(_button->Owner());
}
