/*
 * Pins down the limits of dates, their text forms and the clock. The date tests are plain
 * conversions, where text that names no real date gives an empty result. The clock tests change
 * the time zone or replace the current time first, and then read local and UTC time against each
 * other.
 */
#include "engine/core/DateTime.h"

#include "support/TestKit.h"

#include <cstdlib>
#include <ctime>

TEST(DateTime, ReachesBackToYearOne) {
    EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime());
    // Nothing comes before the first day, so the subtraction stops there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ((DateTime::UnixEpoch() - DateTime()).Days(), 719162);
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddDays(1).Date(), DateTime(2024, 2, 29));
    // 0.51 hours are 30 minutes and 36 seconds. The clock text drops the sign and whole days, so
    // 25 hours show as 01.
    EXPECT_EQ(TimeSpan::FromHours(-25.51).ToClockText(), "01:30:36");
}

TEST(DateTime, ReadsOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-03-01T09:05:07"), DateTime(2026, 3, 1, 9, 5, 7));
    for (const char* bad : {"", "2026-02-30", "2026-13-01", "01/02/2026", "2026-03-01x", "0000-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    const std::string http = "Sun, 06 Nov 1994 08:49:37 GMT";
    EXPECT_EQ(DateTime::ParseHttp(http), DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(DateTime(1994, 11, 6, 8, 49, 37).ToHttpText(), http);
    EXPECT_FALSE(DateTime::ParseHttp("soon"));
}

TEST(DateTime, ReadsOneFormOfWebDateExactly) {
    EXPECT_EQ(DateTime::ParseHttpExactly("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(DateTime::ParseHttpExactly("Sat, 15 Jun 2030 00:00:00 GMT"), DateTime(2030, 6, 15));
    // Two older forms, then the right form with one thing wrong at a time, such as a weekday that
    // does not match the date, a one-digit day or a space at the end.
    for (const char* other :
         {"Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994", "Mon, 06 Nov 1994 08:49:37 GMT",
          "Sun, 6 Nov 1994 08:49:37 GMT", "Sun, 06 nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 UTC",
          "Sun, 06 Nov 1994 08:49:37 GMT ", "Thu, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:49:37 GMT",
          "Sun, 06 Nov 1994 08:4x:37 GMT", "Sun, 06 Nov 1994 08:49:37 GM", ""}) {
        EXPECT_FALSE(DateTime::ParseHttpExactly(other)) << other;
    }
    // The cache of downloads still takes the older forms.
    EXPECT_EQ(DateTime::ParseHttp("Sunday, 06-Nov-94 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
}

TEST(Clock, FollowsDaylightSaving) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // On this day local clocks jump from 02:00 to 03:00. 01:30 is still one hour ahead of UTC and
    // 03:30 already two, so they lie one hour apart.
    EXPECT_EQ(Clock::ToUtc({2026, 3, 29, 1, 30}), DateTime(2026, 3, 29, 0, 30));
    EXPECT_EQ(Clock::ToUtc({2026, 3, 29, 3, 30}), DateTime(2026, 3, 29, 1, 30));
    EXPECT_EQ(Clock::ToLocal({2026, 7, 1, 12}), DateTime(2026, 7, 1, 14));
}

TEST(Clock, WhenReplacedRunsWithRealTime) {
    RunSeconds(1);
    Clock::Replace({2030, 12, 31, 23, 59, 59}, TimeSpan::FromHours(2));
    // The replaced clock must go on although game time stands still: 2.5 seconds after 23:59:59 it
    // is past midnight.
    Time::SetScale(0);
    RunSeconds(2.5);
    EXPECT_EQ(Clock::Now().ToText(), "2031-01-01 00:00:01");
    EXPECT_EQ(Clock::UtcNow().ToText(), "2030-12-31 22:00:01");
}
