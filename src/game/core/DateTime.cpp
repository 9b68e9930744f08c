/*
 * Turns calendar dates into ticks of 100 ns counted from 0001-01-01, and back. Dates pass
 * ValidParts() and then TicksOf(), which joins the day number from DaysFromCivil() with the time
 * of day; the date getters and ToString() divide the ticks into whole days for CivilFromDays().
 * System time is shifted by the zone's offset on the way in, so the ticks hold local wall-clock
 * time without recording a zone.
 */
#include "game/core/DateTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace kv {
namespace {

constexpr bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int DaysInMonth(int y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil, shifted so
// that its 1970 epoch becomes year 1).
constexpr int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end: January and February
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = y / 400;  // y >= 0 here, since the calendar starts at year 1
    const int64_t yoe = y - era * 400;
    // Months from March run from 0 to 11, and (153 * month + 2) / 5 gives the days before each: 0
    // for March, 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969, era 4 and doe 135080, so the result is 584388 + 135080 -
    // 306 = 719162.
    return era * 146097 + doe - 306;  // 0000-03-01 is day -306 of the year-1 epoch
}

struct Civil {
    int year, month, day;
};

constexpr Civil CivilFromDays(int64_t days) {
    // Undoes the final shift of DaysFromCivil(), so z counts from 0000-03-01. It is not negative
    // for days from year 1 on, and plain division finds the era.
    const int64_t z = days + 306;
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days, so that the last day of a cycle stays in its own year:
    // doe 1460, the end of the first four years, gives 1459 / 365 = 3 and not 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The month formula of DaysFromCivil() turned round: doy 306 gives 1532 / 153 = 10, which is
    // January, and the day below becomes 306 - 306 + 1 = 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

// A slip in the day arithmetic stops the build here. The second number is also the one
// kUnixEpochTicks is made from.
static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) == 719162);

constexpr bool ValidParts(int year, int month, int day, int hour, int minute, int second, int ms) {
    // The month is tested before the day, because DaysInMonth() uses it as an array index. Second
    // 60 is refused, so a leap second cannot be expressed.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && ms >= 0 && ms < 1000;
}

constexpr int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int ms) {
    return DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           ms * TimeSpan::kTicksPerMillisecond;
}

// Reads exactly `width` decimal digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    for (size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // The loop has already ruled out a minus sign, which from_chars would accept, and the widths
    // of 2 and 4 used here fit an int, so the result needs no check.
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

// Ticks between 0001-01-01 and the Unix epoch.
constexpr int64_t kUnixEpochTicks = 719162 * TimeSpan::kTicksPerDay;

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond))
        throw std::invalid_argument("DateTime: no such date or time");
    _ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // The same test as in the constructor, but a bad date gives an empty result instead of an
    // exception; Parse() passes that on.
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(TicksOf(year, month, day, hour, minute, second, millisecond));
}

DateTime DateTime::FromSystem(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto sinceEpoch =
        duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(moment.time_since_epoch());
    int64_t wholeSeconds = sinceEpoch.count() / TimeSpan::kTicksPerSecond;
    int64_t fraction = sinceEpoch.count() % TimeSpan::kTicksPerSecond;
    // Division rounds toward zero, so moments before 1970 need a step down: -1 tick gives second 0
    // and fraction -1, which becomes second -1 and fraction 9,999,999.
    if (fraction < 0) {
        fraction += TimeSpan::kTicksPerSecond;
        --wholeSeconds;
    }
    const std::time_t t = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    // If the local conversion fails, the moment is kept in UTC with no offset added.
    if (!::localtime_r(&t, &local)) return DateTime(kUnixEpochTicks + sinceEpoch.count());
    // tm_gmtoff is the zone's offset at that moment, daylight saving included.
    return DateTime(kUnixEpochTicks + (wholeSeconds + local.tm_gmtoff) * TimeSpan::kTicksPerSecond +
                    fraction);
}

std::chrono::system_clock::time_point DateTime::ToSystem() const {
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // A negative value leaves it to mktime() to work out from the zone's rules whether daylight
    // saving applies.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // std::tm stops at whole seconds, so the rest of the ticks is added after the conversion, cut
    // to the system clock's own resolution.
    const auto subSecond =
        std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>(_ticks % TimeSpan::kTicksPerSecond);
    return std::chrono::system_clock::from_time_t(t) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(subSecond);
}

int DateTime::Year() const {
    return CivilFromDays(_ticks / TimeSpan::kTicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(_ticks / TimeSpan::kTicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(_ticks / TimeSpan::kTicksPerDay).day;
}

int64_t DateTime::SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Overflow needs two addends of the same sign, so the sign of b tells which end was passed.
    // Only an int64 overflow is caught; any other sum is returned as it is.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : kMinTicks;
    return sum;
}

std::string DateTime::ToString() const {
    // The fraction of a second is not written, so reading the text back with Parse() gives the
    // start of that second.
    const Civil c = CivilFromDays(_ticks / TimeSpan::kTicksPerDay);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

// The length is compared first, which keeps the fixed text positions below within bounds.
// Surrounding spaces, a fraction or a missing leading zero give an empty result.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return std::nullopt;
    // Digits() proves only the form; "2023-02-29 10:00:00" gets this far and is refused by
    // FromParts().
    return FromParts(y, mo, d, h, mi, s);
}

}  // namespace kv
