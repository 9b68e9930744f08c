/*
 * Checks the calendar type and the replaceable clock built on it. Date parts go to ticks and back,
 * text is written and parsed strictly, arithmetic stops at the two ends of the calendar, and
 * system time points are converted through the process's local time zone. The zone tests change
 * the TZ environment variable and the clock test changes a global source, so both put things back
 * before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/core/Clock.h"
#include "game/core/DateTime.h"

using kv::DateTime;
using kv::TimeSpan;

namespace {

TEST(DateTime, CalendarPartsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int64_t ticks;  // -1: not checked
        int dayOfWeek;
    };
    // Ticks count 100-nanosecond steps from 0001-01-01. The epoch lies 719162 days later, and
    // 719162 * 864000000000 gives the number in the second row. Weekdays count from Sunday as 0,
    // so 2023-12-31 expects 0.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1},                      // the first day was a Monday
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, 4},  // Unix epoch, Thursday
        {2000, 2, 29, 23, 59, 59, 999, -1, 2},            // leap day of a 400-year
        {2024, 2, 29, 12, 0, 0, 0, -1, 4},
        {2023, 12, 31, 23, 59, 59, 0, -1, 0},
        {9999, 12, 31, 23, 59, 59, 999, -1, 5},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        if (c.ticks >= 0) {
            EXPECT_EQ(t.Ticks(), c.ticks);
        }
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << t.ToString();
    }
}

// FromParts reports a bad date through an empty result, while the constructor throws for the same
// kind of input. Use FromParts where the parts come from outside.
TEST(DateTime, DatesThatDoNotExistAreRefused) {
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));  // century, not a leap year
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromParts(0, 12, 31));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 60, 0));
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
    EXPECT_THROW(DateTime(2024, 2, 30), std::invalid_argument);
}

TEST(DateTime, TextFormatRoundTripsAndParseIsStrict) {
    const DateTime t(2024, 3, 1, 7, 5, 9, 640);
    EXPECT_EQ(t.ToString(), "2024-03-01 07:05:09");
    // Equality covers the milliseconds, so parsing the text of a moment with 640 ms gives back the
    // whole second, not t itself.
    EXPECT_EQ(DateTime::Parse(t.ToString()), DateTime(2024, 3, 1, 7, 5, 9)) << "milliseconds are not written";
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "0001-01-01 00:00:00");
    // The text must match in full: fixed digit counts, these exact separators, no blanks around
    // it, and a date that exists. "+024" is listed because common number parsers accept a sign.
    for (const char* bad :
         {"", "2024-03-01", "2024-03-01 7:05:09", "2024-03-01T07:05:09", "2024-03-01 07:05:09 ",
          " 2024-03-01 07:05:09", "2024-02-30 00:00:00", "2024-03-01 24:00:00", "2024/03/01 07:05:09",
          "20x4-03-01 07:05:09", "+024-03-01 07:05:09"})
        EXPECT_FALSE(DateTime::Parse(bad)) << '"' << bad << '"';
}

TEST(DateTime, ArithmeticCrossesMonthAndYearEndsAndClampsAtTheCalendarEnds) {
    const DateTime newYearsEve(2023, 12, 31, 22, 30, 0);
    EXPECT_EQ(newYearsEve.AddHours(2), DateTime(2024, 1, 1, 0, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 1, 8, 0, 0).AddDays(-1), DateTime(2024, 2, 29, 8, 0, 0));
    EXPECT_EQ(DateTime(2023, 3, 1, 8, 0, 0).AddDays(-1), DateTime(2023, 2, 28, 8, 0, 0));
    EXPECT_EQ(newYearsEve.Date(), DateTime(2023, 12, 31));
    EXPECT_EQ(newYearsEve.TimeOfDay(), TimeSpan(22, 30, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 30, 0) - newYearsEve, TimeSpan(2, 0, 0));
    // A difference may be negative, so the order of the operands matters.
    EXPECT_EQ(newYearsEve - DateTime(2024, 1, 1, 0, 30, 0), -TimeSpan(2, 0, 0));
    EXPECT_LT(newYearsEve.Date(), DateTime(2024, 1, 1).Date());

    const DateTime last(DateTime::kMaxTicks);
    EXPECT_EQ(last.ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(last.AddDays(1), last);
    // A plain 64-bit sum would overflow here, so the limit has to be applied without first
    // computing last + INT64_MAX.
    EXPECT_EQ(last.Add(TimeSpan(INT64_MAX)), last);
    // A default DateTime is the earliest moment, which is why going back one second leaves it
    // unchanged.
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
    EXPECT_EQ(DateTime().Add(TimeSpan(INT64_MIN)), DateTime());
}

// Runs a test body in a fixed time zone given as a POSIX TZ rule (no zone database needed).
class InTimeZone {
  public:
    // The old value is copied into a string because the pointer from getenv may become invalid
    // once setenv runs. tzset makes the C library read the new rule.
    explicit InTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // Restoring in the destructor also covers a test that returns early. An unset variable is
    // removed again rather than left empty, since the two can mean different zones.
    ~InTimeZone() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> _old;
};

TEST(DateTime, SystemMomentsBecomeLocalTimeAndBack) {
    using namespace std::chrono;
    const auto epoch = system_clock::time_point{};
    {
        // POSIX rules count hours west of Greenwich as positive, so "KST-9" is nine hours ahead of
        // UTC and "PST8" eight hours behind.
        InTimeZone zone("KST-9");
        EXPECT_EQ(DateTime::FromSystem(epoch), DateTime(1970, 1, 1, 9, 0, 0));
        // Before the epoch the split must round down: -1500 ms is second -2 plus 500 ms, giving
        // 08:59:58.500 local time. Cutting toward zero would leave a negative millisecond part.
        EXPECT_EQ(DateTime::FromSystem(epoch - milliseconds(1500)), DateTime(1970, 1, 1, 8, 59, 58, 500));
        EXPECT_EQ(DateTime(1970, 1, 1, 9, 0, 0).ToSystem(), epoch);
    }
    {
        InTimeZone zone("PST8");
        EXPECT_EQ(DateTime::FromSystem(epoch), DateTime(1969, 12, 31, 16, 0, 0));
        const DateTime t(2024, 7, 4, 12, 34, 56, 789);
        EXPECT_EQ(DateTime::FromSystem(t.ToSystem()), t);
    }
}

TEST(Clock, ReplaceableSourceOfNow) {
    const DateTime frozen(2024, 3, 1, 12, 0, 0);
    kv::Clock::Freeze(frozen);
    EXPECT_EQ(kv::Clock::Now(), frozen);
    int calls = 0;
    // The source runs once per Now call, so the two reads below land one and two days after
    // frozen. It holds references to locals of this test and must be replaced before they go out
    // of scope.
    kv::Clock::SetSource([&] { return frozen.AddDays(++calls); });
    EXPECT_EQ(kv::Clock::Now(), DateTime(2024, 3, 2, 12, 0, 0));
    EXPECT_EQ(kv::Clock::Now(), DateTime(2024, 3, 3, 12, 0, 0));
    // The source is global; without this, later readers of the clock would call a lambda whose
    // captured locals are gone.
    kv::Clock::UseSystem();
    const DateTime before = DateTime::FromSystem(std::chrono::system_clock::now());
    const DateTime now = kv::Clock::Now();
    EXPECT_GE(now, before);
    EXPECT_GT(now.Year(), 2000);
}

}  // namespace
