/*
 * Turns the two axes into four pressed states, then raises events for those that changed.
 */
#include "ui/widgets/input/AnalogDpad.h"

#include "engine/input/Input.h"

AnalogDpad::AnalogDpad(std::string horzAxis, std::string vertAxis, float pressValueThreshold)
    : _horzAxis(std::move(horzAxis)), _vertAxis(std::move(vertAxis)), _pressValueThreshold(pressValueThreshold) {}

void AnalogDpad::OnUpdate() {
    const float horizontal = Input::GetAxis(_horzAxis);
    const float vertical = Input::GetAxis(_vertAxis);
    // At a threshold of 0.9, a vertical 0.95 presses up and -0.95 presses down. The threshold must
    // be above 0, or an axis at rest would press both.
    _up.Set(vertical >= _pressValueThreshold);
    _down.Set(vertical <= -_pressValueThreshold);
    _left.Set(horizontal <= -_pressValueThreshold);
    _right.Set(horizontal >= _pressValueThreshold);
    // Comes after all four are set, so that a handler reading another direction sees this frame's
    // state.
    _up.Announce(_pOnJustPressedUp, _pOnJustReleasedUp);
    _down.Announce(_pOnJustPressedDown, _pOnJustReleasedDown);
    _left.Announce(_pOnJustPressedLeft, _pOnJustReleasedLeft);
    _right.Announce(_pOnJustPressedRight, _pOnJustReleasedRight);
}

void AnalogDpad::Direction::Announce(const Event<>& onPressed, const Event<>& onReleased) const {
    if (IsJustPressed()) {
        onPressed.Raise();
    } else if (IsJustReleased()) {
        onReleased.Raise();
    }
}
