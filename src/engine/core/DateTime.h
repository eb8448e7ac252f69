#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = TICKS_PER_SECOND * 60;
    static constexpr std::int64_t TICKS_PER_HOUR = TICKS_PER_MINUTE * 60;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_HOUR * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// Clamped to 10,000 years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t Ticks() const { return _ticks; }
    /// The parts of "d.hh:mm:ss", each truncated toward zero and with the span's sign.
    int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(_ticks % TICKS_PER_DAY / TICKS_PER_HOUR); }
    int Minutes() const { return static_cast<int>(_ticks % TICKS_PER_HOUR / TICKS_PER_MINUTE); }
    int Seconds() const { return static_cast<int>(_ticks % TICKS_PER_MINUTE / TICKS_PER_SECOND); }

    double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

    /// "hh:mm:ss", without days or sign.
    std::string ToClockText() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A calendar date and time of day without a zone, clamped to the years 1 to 9999. The default is the earliest.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// "yyyy-MM-dd", giving midnight, or that followed by ' ' or 'T' and "HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);
    /// A date as web servers write it, in any of the forms that they have used, giving UTC.
    static std::optional<DateTime> ParseHttp(std::string_view text);
    /// Only the form that `ToHttpText` writes, with a weekday that fits the date, giving UTC.
    static std::optional<DateTime> ParseHttpExactly(std::string_view text);

    /// Since the start of year 1.
    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// "yyyy-MM-dd".
    std::string ToDateText() const;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToText() const;
    /// "Sun, 06 Nov 1994 08:49:37 GMT", taking this as UTC.
    std::string ToHttpText() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// The wall clock: the machine's, unless it is replaced.
class Clock {
public:
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime ToUtc(DateTime local);
    static DateTime ToLocal(DateTime utc);

    /// From now on the clock starts at this local time and runs with the engine's real time, in a fixed zone.
    static void Replace(DateTime localNow, TimeSpan aheadOfUtc = {});
};

} // namespace engine
