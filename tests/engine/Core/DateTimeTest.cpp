/*
 * Tests calendar dates stored as a count of ticks, each 100 nanoseconds long: known values, the
 * split into components, arithmetic and conversion between UTC and local time. Most of it is pure
 * calculation. The conversions take their offset from the clock, so that test sets a virtual clock
 * first and restores the real one at the end.
 */
#include "engine/Core/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Core/Clock.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(CoreDateTime, KnownTicksAndComponents) {
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000LL);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  // A millisecond is 10,000 ticks, so the last whole millisecond lies 9,999 ticks before the
  // maximum.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::kMaxTicks - 9999);

  const DateTime t(2024, 2, 29, 14, 3, 7, 250, DateTimeKind::Local);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 14);
  EXPECT_EQ(t.Minute(), 3);
  EXPECT_EQ(t.Second(), 7);
  EXPECT_EQ(t.Millisecond(), 250);
  // 31 days of January plus 29 of February.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.DayOfWeek(), engine::DayOfWeek::Thursday);
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 3, 7, 250));
}

TEST(CoreDateTime, CalendarWalkMatchesDayCounting) {
  // Walk day by day over leap and century years and compare with a counter.
  int y = 1899, m = 12, d = 25;
  // The range holds 1900 and 2100, which are not leap years, and 2000, which is. The counter
  // relies on DaysInMonth alone, so the two ways of computing a date check each other.
  for (DateTime t(1899, 12, 25); t < DateTime(2101, 3, 2); t = t.AddDays(1)) {
    ASSERT_EQ(t.Year(), y);
    ASSERT_EQ(t.Month(), m);
    ASSERT_EQ(t.Day(), d);
    if (++d > DateTime::DaysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
}

TEST(CoreDateTime, ArithmeticAndMonths) {
  const DateTime jan31(2023, 1, 31, 8, 0, 0);
  // A day that the target month lacks is cut to its last day, here 31 to 28, instead of running
  // over into March.
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2023, 2, 28, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-3), DateTime(2023, 12, 15));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // 1.0006 s is rounded to the nearest millisecond, 1.001 s; cutting it off would give 0.
  EXPECT_EQ(jan31.AddSeconds(1.0006).Millisecond(), 1);
  EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)), TimeSpan::FromDays(1));
  EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::FromHours(25), DateTime(2024, 1, 2, 1, 0, 0));
  EXPECT_THROW((void)DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_EQ(DateTime::FromUnixSeconds(86400).ToUnixSeconds(), 86400);
  // Half a second before the epoch is -0.5 s, which rounds down to -1 and not towards zero.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
  // Comparison ignores the kind.
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
}

TEST(CoreDateTime, LocalConversionsUseTheClockOffset) {
  engine::Clock::UseVirtual(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan(3, 0, 0));
  const DateTime utc(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 13);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  // A time that is already local is not shifted a second time.
  EXPECT_EQ(local.ToLocalTime(), local);
  // Unspecified counts as local going to UTC, and as UTC going to local.
  const DateTime unspecified(2024, 5, 1, 10, 0, 0);
  // With an offset of +3 hours, 10:00 read as local is 7:00 UTC, and 10:00 read as UTC is 13:00
  // local.
  EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 7);
  EXPECT_EQ(unspecified.ToLocalTime().Hour(), 13);
  // The virtual clock stands at 12:00 UTC, so local time is 15:00.
  EXPECT_EQ(DateTime::Now().Hour(), 15);
  engine::Clock::UseReal();
}
