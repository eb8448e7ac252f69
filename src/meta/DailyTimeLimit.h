#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

/// Keeps a daily timer from waiting for a saved time more than a day ahead, as one is after the clock was set back or
/// a wrong date was believed. The limit lives in memory only: saved, it would bring a second new day on the day of the
/// first once the clock came forward again.
class DailyTimeLimit {
public:
    /// The warning, which is followed by the saved time, is given once for each saved time that is too far away.
    constexpr explicit DailyTimeLimit(const char* warning) : _warning(warning) {}

    /// The saved time, or the midnight that was tomorrow when it was first found too far away; earlier still when the
    /// clock goes further back meanwhile.
    DateTime Apply(DateTime savedTime, DateTime tomorrow);

private:
    const char* _warning;
    std::optional<DateTime> _limitedTime;
    DateTime _limit;
};
