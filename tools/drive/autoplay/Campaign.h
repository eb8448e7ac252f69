#pragma once

#include "drive/autoplay/Autoplayer.h"

#include <functional>

namespace drive {

class Driver;

/// Plays the whole game as a plain player would: it follows the tutorials, claims what it has won, improves its
/// weapon when it can pay, and starts the next mission. It never revives and watches no video.
class Campaign {
public:
    explicit Campaign(Driver& driver) : _driver(driver) {}

    /// Throws `Failure` when the menus offer no way on, or when that takes more than `limit` game seconds.
    void PlayUntil(const std::function<bool()>& condition, double limit);
    /// Goes through the menus until a run is under way.
    void StartRun();

    int Runs() const { return _runs; }

private:
    void PlayRun(const std::function<bool()>& condition, double limit);
    /// False when there is nothing to press.
    bool PressOn();

    Driver& _driver;
    int _runs = 0;
};

} // namespace drive
