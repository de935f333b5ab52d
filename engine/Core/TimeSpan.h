#pragma once
// A signed length of time counted in 100-nanosecond ticks, like the original
// runtime's time span. Factories taking a double round to the nearest
// millisecond, as that runtime does; out-of-range values throw
// std::overflow_error.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int64_t Ticks() const { return _ticks; }
  // Components: whole days, then the hours (0..23), minutes, seconds and
  // milliseconds of the rest; all negative for a negative span.
  int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>((_ticks / kTicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((_ticks / kTicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((_ticks / kTicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((_ticks / kTicksPerMillisecond) % 1000); }

  double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const;

  // Absolute value; throws std::overflow_error for MinValue.
  TimeSpan Duration() const;
  TimeSpan Negate() const;
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;

  TimeSpan operator-() const { return Negate(); }
  TimeSpan operator+(TimeSpan o) const { return Add(o); }
  TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
  TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
  TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr bool operator==(const TimeSpan&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace engine
