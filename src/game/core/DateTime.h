#pragma once
// A local wall-clock date and time in 100-nanosecond ticks since 0001-01-01 00:00:00, the same
// scale as TimeSpan, so the difference of two dates is a TimeSpan. There is no time zone inside:
// every DateTime the game keeps is local time.
//
// Text form: "yyyy-MM-dd HH:mm:ss" (24-hour clock, seconds truncated). The settings store the last
// free deck, redraw and daily refresh in it, and the screens read them back with Parse; the two must
// stay in step, which is why the one format lives here.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/TimeSpan.h"

namespace kv {

class DateTime {
  public:
    static constexpr int64_t kMinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;
    // Clamped into [kMinTicks, kMaxTicks].
    constexpr explicit DateTime(int64_t ticks)
        : _ticks(ticks < kMinTicks   ? kMinTicks
                 : ticks > kMaxTicks ? kMaxTicks
                                     : ticks) {}
    // Throws std::invalid_argument for a date or time that does not exist (month 13, 30 February).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    // The same, answering nothing instead of throwing: for values that come from outside.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);

    // A moment of the system clock as local time (the machine's time zone).
    static DateTime FromSystem(std::chrono::system_clock::time_point moment);
    // The local time as a moment of the system clock; in a repeated hour of a daylight-saving change
    // the zone library picks one of the two.
    std::chrono::system_clock::time_point ToSystem() const;

    constexpr int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    constexpr int Hour() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerSecond % 60); }
    constexpr int Millisecond() const {
        return static_cast<int>(_ticks / TimeSpan::kTicksPerMillisecond % 1000);
    }
    // 0 = Sunday ... 6 = Saturday.
    constexpr int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }

    // Midnight at the start of the same calendar day.
    constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    // Results beyond the calendar's range are clamped to its ends.
    DateTime Add(TimeSpan span) const { return DateTime(SaturatingAdd(_ticks, span.Ticks())); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Exactly the ToString form; anything else (extra text, a day that does not exist) is nothing.
    static std::optional<DateTime> Parse(std::string_view text);

  private:
    static int64_t SaturatingAdd(int64_t a, int64_t b);
    int64_t _ticks = 0;
};

}  // namespace kv
