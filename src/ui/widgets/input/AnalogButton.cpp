/*
 * Keeps a progress between 0 and 1 that moves towards the held or released end, and reads the
 * value from a curve at that point. The press handlers set the state, and OnFrame moves the
 * progress on.
 */
#include "ui/widgets/input/AnalogButton.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(AnalogButtonParams, type) {
    type.Field("_downTime", &AnalogButtonParams::_downTime)
        .Field("_downCurve", &AnalogButtonParams::_downCurve)
        .Field("_upTime", &AnalogButtonParams::_upTime)
        .Field("_upCurve", &AnalogButtonParams::_upCurve);
}

ENGINE_DESCRIBE(AnalogButton, type) {
    type.Field("_params", &AnalogButton::_params)
        .Field("_oppositeButton", &AnalogButton::_oppositeButton)
        .Field("_isToggle", &AnalogButton::_isToggle)
        .Method("OnPressed", &AnalogButton::OnPressed)
        .Method("OnReleased", &AnalogButton::OnReleased);
}

float AnalogButtonCore::_pValue() const {
    // Both curves are read at the same progress, so the value jumps on a press or release where
    // they differ.
    return (_buttonDown ? _params._pDownCurve() : _params._pUpCurve()).Evaluate(_currTime);
}

void AnalogButtonCore::SetFullyUp() {
    _buttonDown = false;
    _currTime = 0;
}

void AnalogButtonCore::Update(bool isDown, float seconds) {
    _buttonDown = isDown;
    const float target = isDown ? 1 : 0;
    const float duration = isDown ? _params._pDownTime() : _params._pUpTime();
    // With a duration of 0.5 s, a frame of 0.1 s moves it by 0.2. A duration of 0 jumps and avoids
    // the division.
    _currTime = duration > 0 ? Math::MoveTowards(_currTime, target, seconds / duration) : target;
}

void AnalogButton::OnPressed() {
    // A toggle flips with each press; any other button goes down.
    _buttonDown = !_isToggle || !_buttonDown;
    // Zero seconds switch the curve at once without moving the progress, unless the duration is 0.
    _core.Update(_buttonDown, 0);
}

void AnalogButton::OnReleased() {
    if (!_isToggle) {
        _buttonDown = false;
        _core.Update(false, 0);
    }
}

void AnalogButton::OnFrame() {
    // Skips the fall of this button. If both are held, neither is dropped.
    if (_oppositeButton && _oppositeButton->_buttonDown && !_buttonDown) {
        _core.SetFullyUp();
    }
    _core.Update(_buttonDown, Time::Delta());
}

} // namespace BraskoEngine
