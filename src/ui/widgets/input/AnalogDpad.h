/*
 * Offers each direction in two ways, as state to poll and as events, both fed by OnUpdate. The
 * state holds until the next update, so an owner that skips a frame leaves the "just" answers
 * standing.
 */
#pragma once

#include "engine/Engine.h"

/// Reads two input axes as four direction buttons.
class AnalogDpad {
public:
    static constexpr const char* HORZ_AXIS_DEFAULT = "Horizontal";
    static constexpr const char* VERT_AXIS_DEFAULT = "Vertical";
    // Close to full deflection if the axis runs from -1 to 1, so a slight tilt does not count.
    static constexpr float PRESS_VALUE_THRESHOLD_DEFAULT = 0.9f;

    // One threshold serves both axes and both signs.
    explicit AnalogDpad(std::string horzAxis = HORZ_AXIS_DEFAULT, std::string vertAxis = VERT_AXIS_DEFAULT,
                        float pressValueThreshold = PRESS_VALUE_THRESHOLD_DEFAULT);

    /// The owner calls this once a frame.
    void OnUpdate();

    // Opposite directions share an axis, but up and right can be pressed together on a diagonal.
    bool _pIsPressedUp() const { return _up.isPressed; }
    bool _pIsPressedDown() const { return _down.isPressed; }
    bool _pIsPressedLeft() const { return _left.isPressed; }
    bool _pIsPressedRight() const { return _right.isPressed; }
    // True for one update only: held over two updates, it is true and then false.
    bool _pIsJustPressedUp() const { return _up.IsJustPressed(); }
    bool _pIsJustPressedDown() const { return _down.IsJustPressed(); }
    bool _pIsJustPressedLeft() const { return _left.IsJustPressed(); }
    bool _pIsJustPressedRight() const { return _right.IsJustPressed(); }
    bool _pIsJustReleasedUp() const { return _up.IsJustReleased(); }
    bool _pIsJustReleasedDown() const { return _down.IsJustReleased(); }
    bool _pIsJustReleasedLeft() const { return _left.IsJustReleased(); }
    bool _pIsJustReleasedRight() const { return _right.IsJustReleased(); }

    // Raised from within OnUpdate, once per press and not while the direction stays held.
    Event<> _pOnJustPressedUp;
    Event<> _pOnJustPressedDown;
    Event<> _pOnJustPressedLeft;
    Event<> _pOnJustPressedRight;
    // Raised when the axis falls back short of the threshold, which need not be its centre.
    Event<> _pOnJustReleasedUp;
    Event<> _pOnJustReleasedDown;
    Event<> _pOnJustReleasedLeft;
    Event<> _pOnJustReleasedRight;

private:
    /// One direction, in this update and the one before.
    struct Direction {
        // Must run once per update. A second call with the same value would make both flags equal
        // and hide the change.
        void Set(bool isPressedNow) { wasPressed = std::exchange(isPressed, isPressedNow); }
        bool IsJustPressed() const { return isPressed && !wasPressed; }
        bool IsJustReleased() const { return !isPressed && wasPressed; }
        void Announce(const Event<>& onPressed, const Event<>& onReleased) const;

        // Both start as false, so a direction already held at the first update counts as just
        // pressed.
        bool isPressed = false;
        bool wasPressed = false;
    };

    std::string _horzAxis;
    std::string _vertAxis;
    float _pressValueThreshold;
    Direction _up;
    Direction _down;
    Direction _left;
    Direction _right;
};
