/*
 * Keeps a moment as one count of ticks since the start of year 1, and turns it into calendar
 * parts, text and back. The constructor, the parsers and the arithmetic all end in `FromTicks`,
 * which holds the result within the years 1 to 9999. Two of the parsers build a moment and write
 * it out again, taking the input only if both texts match. `Clock` reaches local time through
 * `ZoneOffsetAt`, and both that and `UtcNow` look first at the shared `replacement`.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days DAY_AFTER_LAST = chrono::year(10000) / 1 / 1;
// The last tick before year 10000, so 3,652,059 days of ticks less one, which a signed 64-bit
// count holds with room to spare.
constexpr std::int64_t LAST_TICK = (DAY_AFTER_LAST - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY - 1;

// Starts with Sunday because `c_encoding` counts weekdays from Sunday as 0.
constexpr std::array WEEKDAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// The digits at that place of the text, or none when any is not a digit.
std::optional<int> DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
    int value = 0;
    // `substr` throws when `start` lies past the end, so a caller checks the length first.
    for (const char digit : text.substr(start, count)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    return value;
}

/// A clock that stands in for the machine's.
struct Replacement {
    DateTime localStart;
    double realStart = 0;
    TimeSpan aheadOfUtc;
};

// Empty while the machine's clock and zone are in use. Being constant-initialized, it can be read
// by static initializers elsewhere.
constinit std::optional<Replacement> replacement;

// Ticks are never negative, so the division rounds down to the day's start.
chrono::sys_days DayOf(DateTime moment) {
    return FIRST_DAY + chrono::days(moment.Ticks() / TimeSpan::TICKS_PER_DAY);
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (replacement) {
        return replacement->aheadOfUtc;
    }
    // Whole seconds are enough here, since the result only picks an offset.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes daylight saving time.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto LONGEST = static_cast<double>(LAST_TICK);
    // NaN is caught first because neither the clamp nor `llround` gives it a usable value.
    // Infinities end at the limits, and 1.5 seconds becomes 15,000,000 ticks.
    return std::isnan(seconds) ? TimeSpan()
                               : TimeSpan(std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LONGEST, LONGEST)));
}

std::string TimeSpan::ToClockText() const {
    // Each part carries the span's sign, so each loses it separately: -90 seconds has -1 minute
    // and -30 seconds, and gives "00:01:30".
    return fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next, so 30 February 2023 becomes 2 March.
    // The parsers rely on this to notice such dates.
    const chrono::sys_days date = chrono::year(year) / month / day;
    *this = FromTicks((date - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                      minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment._ticks = std::clamp<std::int64_t>(ticks, 0, LAST_TICK);
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string full = Strings::ReplaceAll(Strings::Trim(text), "T", " ");
    if (!Strings::Contains(full, " ")) {
        full += " 00:00:00";
    }
    std::tm parts{};
    // `strptime` also takes one-digit fields. "2024-1-5" passes here, but is written back as
    // "2024-01-05 00:00:00" and so refused below.
    if (strptime(full.c_str(), "%Y-%m-%d %H:%M:%S", &parts) == nullptr) {
        return std::nullopt;
    }
    constexpr int TM_FIRST_YEAR = 1900;
    const DateTime moment(parts.tm_year + TM_FIRST_YEAR, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                          parts.tm_sec);
    // Writing it back refuses trailing text, and days that the month does not have.
    return moment.ToText() == full ? std::optional(moment) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    // The copy supplies the terminating null that curl needs.
    const std::time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    if (seconds == -1) {
        return std::nullopt;
    }
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::ParseHttpExactly(std::string_view text) {
    // "Sun, 06 Nov 1994 08:49:37 GMT", read at fixed places. Writing the date back refuses any other form, a weekday
    // that does not fit, and times and days that do not exist.
    constexpr std::size_t LENGTH = 29;
    // The `min` keeps `substr` from throwing on a text shorter than 8, which the length check then
    // refuses.
    const auto month = std::ranges::find(MONTHS, text.substr(std::min<std::size_t>(8, text.size()), 3));
    if (text.size() != LENGTH || month == MONTHS.end()) {
        return std::nullopt;
    }
    const std::optional<int> day = DigitsAt(text, 5, 2);
    const std::optional<int> year = DigitsAt(text, 12, 4);
    const std::optional<int> hour = DigitsAt(text, 17, 2);
    const std::optional<int> minute = DigitsAt(text, 20, 2);
    const std::optional<int> second = DigitsAt(text, 23, 2);
    if (!day || !year || !hour || !minute || !second) {
        return std::nullopt;
    }
    const DateTime moment(*year, static_cast<int>(month - MONTHS.begin()) + 1, *day, *hour, *minute, *second);
    return moment.ToHttpText() == text ? std::optional(moment) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

std::string DateTime::ToDateText() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::ToText() const {
    return ToDateText() + " " + TimeOfDay().ToClockText();
}

std::string DateTime::ToHttpText() const {
    return fmt::format("{}, {:02} {} {:04} {} GMT", WEEKDAYS[chrono::weekday(DayOf(*this)).c_encoding()], Day(),
                       MONTHS[Month() - 1], Year(), TimeOfDay().ToClockText());
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    if (replacement) {
        // Adds the real time passed since `Replace`. With 12:00 set in a zone 2 hours ahead, this
        // gives 10:00:30 after 30 seconds, and `Now` gives 12:00:30.
        return ToUtc(replacement->localStart).AddSeconds(Time::PreciseRealNow() - replacement->realStart);
    }
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const Ticks sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

// Say a zone falls from 2 hours ahead to 1 at 01:00 UTC. Local 01:30 that day, read as UTC, finds
// 1 hour and guesses 00:30 UTC; the offset there is 2 hours, so the result is 23:30 UTC of the day
// before.
DateTime Clock::ToUtc(DateTime local) {
    // The offset is known by UTC moment, so a first guess at that moment picks it.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

void Clock::Replace(DateTime localNow, TimeSpan aheadOfUtc) {
    replacement = Replacement{localNow, Time::PreciseRealNow(), aheadOfUtc};
}

} // namespace engine
