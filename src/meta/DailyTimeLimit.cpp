/*
 * Lets a saved time up to tomorrow through, and replaces a later one with a limit kept between
 * calls.
 */
#include "meta/DailyTimeLimit.h"

DateTime DailyTimeLimit::Apply(DateTime savedTime, DateTime tomorrow) {
    if (savedTime <= tomorrow) {
        _limitedTime.reset();
        return savedTime;
    }
    // Empty differs from any time, so the first late one counts as new.
    if (std::exchange(_limitedTime, savedTime) != savedTime) {
        Log::Warning("{}{}", _warning, savedTime.ToText());
        _limit = tomorrow;
    }
    _limit = std::min(_limit, tomorrow);
    return _limit;
}
