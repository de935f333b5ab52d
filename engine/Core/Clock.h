#pragma once
// The one place that reads the system clock. Everything else (the frame
// loop's time, the game clock, log time stamps) asks here, so tests can run
// on virtual time: UseVirtual fixes the calendar time and the local offset,
// AdvanceVirtual moves monotonic and calendar time together. Thread safe.
#include <cstdint>

#include "engine/Core/DateTime.h"
#include "engine/Core/TimeSpan.h"

namespace engine {

class Clock {
 public:
  // Seconds on a steady clock (virtual mode: starts at 0 and only moves with
  // AdvanceVirtual).
  static double MonotonicSeconds();
  // The same steady clock in whole milliseconds, as a 64-bit count: it never
  // wraps in any uptime a device reaches (a 32-bit tick count wraps after
  // 24.8 days).
  static int64_t MonotonicMilliseconds();
  // The machine's steady clock in seconds, virtual mode or not: how long a
  // run took on the machine (reports, benchmarks), never game time.
  static double WallSeconds();
  // Kind Utc.
  static DateTime UtcNow();
  // Kind Local: UtcNow plus the local offset.
  static DateTime LocalNow();
  // The device's current offset of local time from UTC (from the C
  // library's local time), or the virtual offset.
  static TimeSpan LocalUtcOffset();
  // The local offset that applies at a given UTC instant (daylight saving).
  static TimeSpan LocalUtcOffsetAt(DateTime utc);

  static void UseVirtual(DateTime utcStart, TimeSpan localOffset);
  // Negative steps are ignored: time never runs backwards.
  static void AdvanceVirtual(double seconds);
  static void UseReal();
  static bool IsVirtual();
};

}  // namespace engine
