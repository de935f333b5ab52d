/*
 * Tests the process-wide clock in its two modes. In virtual mode time stands still until
 * AdvanceVirtual moves it, and the monotonic and calendar readings advance together. Each test
 * ends with UseReal, because a clock left virtual would freeze time for the tests after it.
 */
#include "engine/Core/Clock.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(CoreClock, VirtualTimeMovesMonotonicAndCalendarTogether) {
  const DateTime start(2024, 3, 10, 23, 59, 59, DateTimeKind::Utc);
  Clock::UseVirtual(start, TimeSpan(-5, 0, 0));
  EXPECT_TRUE(Clock::IsVirtual());
  EXPECT_EQ(Clock::MonotonicSeconds(), 0.0);
  EXPECT_EQ(Clock::UtcNow(), start);
  EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Clock::LocalNow(), start - TimeSpan(5, 0, 0));
  EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::Local);

  // 120 steps of 1/60 s cross midnight, from 23:59:59 to 00:00:01 the next day. The calendar must
  // land exactly on two seconds, without summed rounding errors.
  for (int i = 0; i < 120; ++i) Clock::AdvanceVirtual(1.0 / 60.0);
  EXPECT_NEAR(Clock::MonotonicSeconds(), 2.0, 1e-9);
  EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromSeconds(2));
  Clock::AdvanceVirtual(-10.0);  // ignored
  EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromSeconds(2));
  EXPECT_EQ(Clock::LocalUtcOffset(), TimeSpan(-5, 0, 0));

  Clock::UseReal();
  EXPECT_FALSE(Clock::IsVirtual());
  EXPECT_GT(Clock::UtcNow().Year(), 2020);
  const double a = Clock::MonotonicSeconds();
  EXPECT_GE(Clock::MonotonicSeconds(), a);
  // The two readings are taken at slightly different moments, so half a minute of difference is
  // allowed.
  EXPECT_NEAR((Clock::LocalNow() - Clock::UtcNow()).TotalMinutes(), Clock::LocalUtcOffset().TotalMinutes(),
              0.5);
}

TEST(CoreClock, MillisecondsAreA64BitCountThatDoesNotWrapAtHighUptime) {
  Clock::UseVirtual(DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind::Utc), TimeSpan());
  EXPECT_EQ(Clock::MonotonicMilliseconds(), 0);
  for (int i = 0; i < 60; ++i) Clock::AdvanceVirtual(1.0 / 60.0);
  EXPECT_EQ(Clock::MonotonicMilliseconds(), 1000) << "sixty frames of a sixtieth are one second, not 999 ms";
  // 25 days are 2,160,000,000 ms, above the 32-bit limit of 2,147,483,647.
  Clock::AdvanceVirtual(25.0 * 24 * 3600);  // past 2^31 milliseconds
  EXPECT_EQ(Clock::MonotonicMilliseconds(), 1000 + int64_t{25} * 24 * 3600 * 1000);
  Clock::UseReal();
  const int64_t a = Clock::MonotonicMilliseconds();
  EXPECT_GE(Clock::MonotonicMilliseconds(), a);
}
