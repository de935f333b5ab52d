#pragma once
// A calendar date and time counted in 100-nanosecond ticks since 0001-01-01
// 00:00:00 (proleptic Gregorian calendar), with a kind telling whether it is
// UTC, local or unspecified, like the original runtime's date value.
// Comparison looks at the ticks only (not the kind). Out-of-range results
// throw std::out_of_range.
#include <compare>
#include <cstdint>

#include "engine/Core/EnumNames.h"
#include "engine/Core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6
};

class DateTime {
 public:
  static constexpr int64_t kMinTicks = 0;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(kMinTicks); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }
  static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
  // The engine clock's current time (engine::Clock).
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }
  // Seconds / milliseconds since 1970-01-01 UTC, as a UTC value.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);

  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerMillisecond) % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  DateTime Add(TimeSpan value) const;
  DateTime AddTicks(int64_t value) const;
  // Fractions are rounded to the nearest millisecond, like the original runtime.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Calendar months/years; the day is clamped to the length of the new month.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  DateTime Subtract(TimeSpan value) const;

  // Unspecified counts as local for ToUniversalTime and as UTC for
  // ToLocalTime, as in the original runtime. The offset is the engine
  // clock's local offset at that instant.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // Seconds / milliseconds since 1970-01-01 of this value taken as UTC
  // (a local value is converted first).
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  DateTime operator+(TimeSpan v) const { return Add(v); }
  DateTime operator-(TimeSpan v) const { return Subtract(v); }
  TimeSpan operator-(DateTime o) const { return Subtract(o); }
  DateTime& operator+=(TimeSpan v) { return *this = Add(v); }
  DateTime& operator-=(TimeSpan v) { return *this = Subtract(v); }
  bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
  std::strong_ordering operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine

PD_ENUM_NAMES(engine::DateTimeKind, "System.DateTimeKind", {"Unspecified", engine::DateTimeKind::Unspecified},
              {"Utc", engine::DateTimeKind::Utc}, {"Local", engine::DateTimeKind::Local})
PD_ENUM_NAMES(engine::DayOfWeek, "System.DayOfWeek", {"Sunday", engine::DayOfWeek::Sunday},
              {"Monday", engine::DayOfWeek::Monday}, {"Tuesday", engine::DayOfWeek::Tuesday},
              {"Wednesday", engine::DayOfWeek::Wednesday}, {"Thursday", engine::DayOfWeek::Thursday},
              {"Friday", engine::DayOfWeek::Friday}, {"Saturday", engine::DayOfWeek::Saturday})
