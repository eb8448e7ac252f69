#pragma once

#include "drive/autoplay/JumpPlanner.h"
#include "engine/input/InputEvent.h"

namespace drive {

class Driver;

/// Plays a run with the keys that a person has: it jumps what would kill her, and shoots what she aims at.
class Autoplayer {
public:
    static bool IsRunGoingOn();

    /// Until the run stops, or for that many game seconds.
    void Play(Driver& driver, double limit);
    /// Presses and releases keys for the coming frame.
    void Act();
    void ReleaseKeys();

private:
    void Press(eKey key);

    JumpPlanner _planner;
    std::vector<eKey> _heldKeys;
    /// For how long she has had a target.
    double _aimSeconds = 0;
};

} // namespace drive
