/*
 * Builds and combines time lengths held as one signed 64-bit tick count. The factories for doubles
 * all go through Interval, which scales to milliseconds, rounds and checks the range before
 * converting to ticks. The arithmetic methods work directly on ticks and throw on overflow instead
 * of wrapping; the operators in the class call them and so behave alike.
 */
#include "engine/Core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// The largest count of whole milliseconds whose ticks still fit in 64 bits. Division drops the
// remainder, so the bound is slightly inside MaxValue, as the next one is inside MinValue.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::kTicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::kTicksPerMillisecond;

// The value in units of `scale` milliseconds, rounded to a whole millisecond.
TimeSpan Interval(double value, double scale) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan: value is not a number");
  // The cast below cuts toward zero, so half is added away from zero first: 1.4 becomes 1.9 and
  // gives 1, 1.5 becomes 2.0 and gives 2, and -1.5 gives -2.
  const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  // Must come before the cast, because converting a double too large for int64_t is undefined.
  // Infinities are caught here too.
  if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  // At most about 2^31 * 3661 seconds: always representable.
  const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
  _ticks = total * kTicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Widening before multiplying keeps the sum exact for any int arguments, so the range test below
  // sees the true total, even when parts have opposite signs: 1 hour and -30 minutes give 1800000.
  const int64_t totalMs = (static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
                           static_cast<int64_t>(minutes) * 60 + seconds) *
                              1000 +
                          milliseconds;
  if (totalMs > kMaxMilliseconds || totalMs < kMinMilliseconds) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  _ticks = totalMs * kTicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
  return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return Interval(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
  return Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
  return Interval(value, 86'400'000);
}

double TimeSpan::TotalMilliseconds() const {
  // Keeps the fraction: 15000 ticks give 1.5.
  return static_cast<double>(_ticks) / kTicksPerMillisecond;
}

TimeSpan TimeSpan::Duration() const {
  // The lowest 64-bit value has no positive counterpart, and negating it would be undefined.
  if (_ticks == INT64_MIN)
    throw std::overflow_error("TimeSpan: the duration of MinValue cannot be represented");
  return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
  if (_ticks == INT64_MIN)
    throw std::overflow_error("TimeSpan: the negation of MinValue cannot be represented");
  return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  int64_t result = 0;
  // The builtin stores the wrapped sum and returns true when the exact one doesn't fit, which
  // avoids undefined signed overflow.
  if (__builtin_add_overflow(_ticks, other._ticks, &result)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  int64_t result = 0;
  // Done directly rather than by adding the negation, which would throw for MinValue even when the
  // difference fits: MinValue minus itself is 0.
  if (__builtin_sub_overflow(_ticks, other._ticks, &result)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  return TimeSpan(result);
}

}  // namespace engine
