/*
 * Wraps one signed 64-bit tick count on which the accessors and operators work. The integer
 * components divide down to their unit and drop whole multiples of the next larger one, while the
 * Total accessors give the entire span as a fraction. The From factories share one rounding and
 * saturating conversion; the constructors and operators do plain integer arithmetic, so their
 * results must fit in 64 bits.
 */
#pragma once
// A signed length of time in 100-nanosecond ticks. Components (days, hours, minutes, seconds,
// milliseconds) are truncated toward zero and carry the sign of the whole span, so -90 s has
// Minutes() -1 and Seconds() -30.
#include <cmath>
#include <compare>
#include <cstdint>

namespace kv {

class TimeSpan {
  public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The int64_t constants widen each int argument before it is multiplied. Parts may exceed
    // their usual range or be negative: (0, 0, 90, 0) is the same span as 1 hour 30 minutes.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

    // Rounded to the nearest tick; values beyond the range saturate.
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, kTicksPerMillisecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Days is the largest unit, so no remainder is taken; even INT64_MAX ticks is about 10.7
    // million days, which fits an int.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    // 90,000 s is 25 whole hours, so Hours() is 25 % 24 = 1 and Days() holds the other 24.
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        _ticks += o._ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        _ticks -= o._ticks;
        return *this;
    }
    // Orders spans by _ticks, the only data member; defaulting it supplies == as well.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
        const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
        // NaN would fail both range tests below and reach the integer cast, which is undefined for
        // it.
        if (std::isnan(ticks)) return TimeSpan();
        // The limit lies just under INT64_MAX (about 9.223e18), so whatever passes both tests can
        // be cast without overflow.
        if (ticks >= 9.2e18) return TimeSpan(INT64_MAX);
        if (ticks <= -9.2e18) return TimeSpan(INT64_MIN);
        return TimeSpan(static_cast<int64_t>(ticks));
    }
    int64_t _ticks = 0;
};

}  // namespace kv
