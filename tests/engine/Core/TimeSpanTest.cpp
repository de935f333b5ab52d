/*
 * Checks how TimeSpan splits a length of time into parts, adds it up into totals, rounds what its
 * factories are given and reports overflow. The values are compared mainly as ticks, the integer
 * count behind the other views.
 */
#include "engine/Core/TimeSpan.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::TimeSpan;

TEST(CoreTimeSpan, ComponentsAndTotals) {
  const TimeSpan span(1, 2, 3, 4, 567);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 567);
  // One millisecond is 10000 ticks, so a tick is 100 nanoseconds.
  EXPECT_EQ(span.Ticks(), ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 567) * 10000);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.567);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);

  const TimeSpan negative = -span;
  // The sign is carried by the separate parts, not by the days alone.
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Milliseconds(), -567);
  EXPECT_EQ(negative.Duration(), span);
}

TEST(CoreTimeSpan, FactoriesRoundToMilliseconds) {
  struct Case {
    TimeSpan actual;
    int64_t ticks;
  };
  // 1.0004 s is 1000.4 ms and rounds down to 1000; 1.0006 s rounds up to 1001 ms, or 10'010'000
  // ticks.
  const Case cases[] = {
      {TimeSpan::FromSeconds(1.0004), 10'000'000 + 0}, {TimeSpan::FromSeconds(1.0006), 10'010'000},
      {TimeSpan::FromSeconds(-1.5), -15'000'000},      {TimeSpan::FromMilliseconds(0.4), 0},
      {TimeSpan::FromMinutes(1.5), 900'000'000},       {TimeSpan::FromHours(2), 72'000'000'000},
      {TimeSpan::FromDays(0.5), 432'000'000'000},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual.Ticks(), c.ticks);
}

TEST(CoreTimeSpan, ArithmeticComparisonAndOverflow) {
  const TimeSpan a = TimeSpan::FromSeconds(10);
  const TimeSpan b = TimeSpan::FromSeconds(3);
  EXPECT_EQ((a - b).Seconds(), 7);
  EXPECT_EQ((a + b).Seconds(), 13);
  EXPECT_LT(b, a);
  EXPECT_GT(a, TimeSpan::Zero());
  EXPECT_THROW((void)(TimeSpan::MaxValue() + TimeSpan(1)), std::overflow_error);
  // The lowest 64-bit value has no positive counterpart.
  EXPECT_THROW((void)TimeSpan::MinValue().Negate(), std::overflow_error);
  EXPECT_THROW((void)TimeSpan::FromDays(1e20), std::overflow_error);
}
