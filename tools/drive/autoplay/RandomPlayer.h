#pragma once

#include "engine/Engine.h"

namespace drive {

class Driver;

/// Taps, drags, presses keys and minimises the window at random, mostly on controls that can be reached. It does not
/// wait for screens to come to rest, since that is where the faults are.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// For that many game seconds, or until the game asks to quit. Throws `Failure` at a dead end.
    void Play(double seconds);

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void PressKey();
    void Minimise();
    void PlayWell();

    Vector2 AnyPixel();
    void FailAtDeadEnd();

    Driver& _driver;
    RandomSequence _random;
    /// The state and the screens that are showing, and since when.
    std::string _place;
    double _arrivalTime = 0;
};

} // namespace drive
