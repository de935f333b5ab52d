/*
 * Converts between calendar fields and a single count of ticks since 0001-01-01. The constructors
 * throw std::out_of_range for fields or ticks outside the range, and Year, Month, Day and
 * DayOfYear are worked out from the day number by DatePart. The Add methods end in the range check
 * of AddTicks, except AddMonths and AddYears, which rebuild the date from its fields. Conversions
 * between UTC and local time take their offsets from Clock and clamp at the ends of the range
 * instead of throwing.
 */
#include "engine/Core/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "engine/Core/Clock.h"

namespace engine {

namespace {

constexpr int kDaysPerYear = 365;
// Gregorian cycles: 4 years have 1,461 days; 100 years have 36,524, one less because the century
// year is normally no leap year; 400 years have 146,097, one more because every fourth century
// year is.
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
constexpr int64_t kMaxMillis = (DateTime::kMaxTicks + 1) / TimeSpan::kTicksPerMillisecond;

// Days before each month, plus the year's length at the end, so days[m] - days[m - 1] is the
// length of month m, December included.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    throw std::out_of_range("DateTime: year, month or day out of range");
  }
  const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("DateTime: day out of range");
  const int64_t y = year - 1;
  // Counts whole days before the date. For 2000-03-01, y is 1999: 729,635 + 499 - 19 + 4 gives
  // 730,119 days before the year, and 60 more for January and February make 730,179.
  const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::kTicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range("DateTime: hour, minute or second out of range");
  }
  return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

int64_t CheckTicks(int64_t ticks) {
  if (ticks < DateTime::kMinTicks || ticks > DateTime::kMaxTicks) {
    throw std::out_of_range("DateTime: ticks out of range");
  }
  return ticks;
}

int64_t Clamp(int64_t ticks) {
  if (ticks < DateTime::kMinTicks) return DateTime::kMinTicks;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

enum class Part { Year, DayOfYear, Month, Day };

// Peels off 400-, 100-, 4- and 1-year cycles from the day number. Day 730,179 gives 4, 3, 24 and 3
// with 60 days left, so the year is 1600 + 300 + 96 + 3 + 1 = 2000, and day 60 of a leap year is 1
// March.
int DatePart(int64_t ticks, Part part) {
  int n = static_cast<int>(ticks / TimeSpan::kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // Four centuries of 36,524 days are one day short of the 400-year cycle, so its last day, such
  // as 2000-12-31, yields 4 and must count as part of the fourth century.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / kDaysPerYear;
  // Likewise for the last day of a leap year: 1,460 / 365 is 4, though the day still belongs to
  // the fourth year.
  if (y1 == 4) y1 = 3;
  if (part == Part::Year) return y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * kDaysPerYear;
  if (part == Part::DayOfYear) return n + 1;
  // The fourth year of a group is a leap year, unless the group is the century's last (y4 is 24);
  // then it is one only in the fourth century of the cycle.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // No month has 32 days, so dividing by 32 never guesses too late a month, and the loop only has
  // to step forward.
  int m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  if (part == Part::Month) return m;
  return n - days[m - 1] + 1;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(CheckTicks(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
  if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
  _ticks = CheckTicks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
                      static_cast<int64_t>(millisecond) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
  return Clock::UtcNow();
}
DateTime DateTime::Now() {
  return Clock::LocalNow();
}
DateTime DateTime::Today() {
  return Clock::LocalNow().Date();
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // The limits are checked before the multiplication below, which could overflow for a large
  // input.
  constexpr int64_t kMinSeconds = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
  constexpr int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  if (seconds < kMinSeconds || seconds > kMaxSeconds)
    throw std::out_of_range("DateTime: seconds out of range");
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t kMinMs = -kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
  constexpr int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  if (milliseconds < kMinMs || milliseconds > kMaxMs)
    throw std::out_of_range("DateTime: milliseconds out of range");
  return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond, DateTimeKind::Utc);
}

int DateTime::Year() const {
  return DatePart(_ticks, Part::Year);
}
int DateTime::Month() const {
  return DatePart(_ticks, Part::Month);
}
int DateTime::Day() const {
  return DatePart(_ticks, Part::Day);
}
int DateTime::DayOfYear() const {
  return DatePart(_ticks, Part::DayOfYear);
}

engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday, so day 0 gives 1 and Sundays give 0.
  return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay, _kind);
}

DateTime DateTime::Add(TimeSpan value) const {
  return AddTicks(value.Ticks());
}

DateTime DateTime::AddTicks(int64_t value) const {
  // Compares with the room left on either side instead of adding first, so a huge value cannot
  // overflow.
  if (value > kMaxTicks - _ticks || value < kMinTicks - _ticks) {
    throw std::out_of_range("DateTime: the added or subtracted value results in an unrepresentable date");
  }
  return DateTime(_ticks + value, _kind);
}

namespace {
// Rounds a step to whole milliseconds, halves away from zero: 1.5 ms becomes 2 and -1.5 ms becomes
// -2, while 0.4 ms adds nothing.
int64_t RoundedMillis(double value, double scale) {
  // NaN would pass both range comparisons below and reach the integer cast, which is undefined for
  // it.
  if (std::isnan(value)) throw std::out_of_range("DateTime: value is not a number");
  const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  if (millis <= -static_cast<double>(kMaxMillis) || millis >= static_cast<double>(kMaxMillis)) {
    throw std::out_of_range("DateTime: the added or subtracted value results in an unrepresentable date");
  }
  return static_cast<int64_t>(millis);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(RoundedMillis(value, 1) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(RoundedMillis(value, 1000) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(RoundedMillis(value, 60'000) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(RoundedMillis(value, 3'600'000) * TimeSpan::kTicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(RoundedMillis(value, 86'400'000) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months out of range");
  int y = Year();
  int m = Month();
  int d = Day();
  // Months counted from January of the current year; a negative index lies in an earlier year.
  int i = m - 1 + months;
  if (i >= 0) {
    m = i % 12 + 1;
    y += i / 12;
  } else {
    // Integer division truncates towards zero, hence the shifts. January minus one month has i =
    // -1, giving month 12 and year - 1; i = -12 gives month 1 and also year - 1.
    m = 12 + (i + 1) % 12;
    y += (i - 11) / 12;
  }
  if (y < 1 || y > 9999) throw std::out_of_range("DateTime: the result is an unrepresentable date");
  const int days = DaysInMonth(y, m);
  // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
  // February. Going back a month then does not restore the 31st.
  if (d > days) d = days;
  return DateTime(DateToTicks(y, m, d) + _ticks % TimeSpan::kTicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years out of range");
  return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
  const int64_t t = value.Ticks();
  // INT64_MIN has no positive counterpart, so negating it would overflow.
  if (t == INT64_MIN) throw std::out_of_range("DateTime: the result is an unrepresentable date");
  return AddTicks(-t);
}

DateTime DateTime::ToUniversalTime() const {
  // Any kind other than Utc is read as local time here, whereas ToLocalTime reads any kind other
  // than Local as UTC.
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset that applies near this local time.
  const int64_t guess = Clamp(_ticks - Clock::LocalUtcOffset().Ticks());
  // The offset depends on the UTC instant, which is not known yet. The guess made with the current
  // offset is close enough to look up the one for that time of year.
  const TimeSpan offset = Clock::LocalUtcOffsetAt(DateTime(guess, DateTimeKind::Utc));
  return DateTime(Clamp(_ticks - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  const TimeSpan offset = Clock::LocalUtcOffsetAt(DateTime(_ticks, DateTimeKind::Utc));
  return DateTime(Clamp(_ticks + offset.Ticks()), DateTimeKind::Local);
}

namespace {
// Rounds down where plain division rounds towards zero: half a second before 1970 is -5,000,000
// ticks, which must give second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
}  // namespace

int64_t DateTime::ToUnixSeconds() const {
  // Only Local values are shifted; other kinds are taken as UTC already.
  const DateTime utc = _kind == DateTimeKind::Local ? ToUniversalTime() : *this;
  return FloorDiv(utc._ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
  const DateTime utc = _kind == DateTimeKind::Local ? ToUniversalTime() : *this;
  return FloorDiv(utc._ticks - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

}  // namespace engine
