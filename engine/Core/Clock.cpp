/*
 * Serves monotonic and calendar time from the real clocks or from a virtual clock guarded by a
 * mutex. Apart from WallSeconds, the time queries check the mode first; in virtual mode they
 * answer from the start, elapsed seconds and offset that UseVirtual sets, so both kinds of time
 * move together. UtcNow and LocalNow clamp their ticks, because the DateTime constructor throws
 * outside its range.
 */
#include "engine/Core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
  std::mutex mutex;
  bool isVirtual = false;
  int64_t virtualStartTicks = 0;
  double virtualElapsed = 0.0;
  TimeSpan virtualOffset;
};

ClockState& State() {
  static ClockState* state = new ClockState();  // outlives every static user
  return *state;
}

int64_t RealUtcTicks() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 ns, so one second's 1,000,000,000 ns become 10,000,000 ticks.
  const int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return DateTime::kUnixEpochTicks + hundredNs;
}

TimeSpan RealOffsetAt(int64_t utcTicks) {
  // time_t covers the whole calendar on 64-bit systems; stay inside what the
  // C library's tables handle.
  int64_t seconds = (utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  constexpr int64_t kLimit = 253'402'300'799LL;  // 9999-12-31
  if (seconds < -62'135'596'800LL) seconds = -62'135'596'800LL;
  if (seconds > kLimit) seconds = kLimit;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // tm_gmtoff is the number of seconds east of UTC at that instant, daylight saving included. If
  // the conversion fails, the offset is a default TimeSpan.
  if (localtime_r(&t, &local) == nullptr) return TimeSpan();
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

int64_t VirtualUtcTicks(const ClockState& s) {
  // Rounding hides floating-point drift: eight steps of 0.1 s add up to slightly less than 0.8,
  // and truncation would lose a tick.
  return s.virtualStartTicks +
         static_cast<int64_t>(std::llround(s.virtualElapsed * TimeSpan::kTicksPerSecond));
}

int64_t ClampTicks(int64_t ticks) {
  if (ticks < DateTime::kMinTicks) return DateTime::kMinTicks;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

}  // namespace

double Clock::MonotonicSeconds() {
  {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.isVirtual) return s.virtualElapsed;
  }
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

double Clock::WallSeconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

int64_t Clock::MonotonicMilliseconds() {
  {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // The small addend does the same job before the floor: those eight steps must read 800 ms, not
    // 799.
    if (s.isVirtual) return static_cast<int64_t>(std::floor(s.virtualElapsed * 1000.0 + 1e-6));
  }
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

DateTime Clock::UtcNow() {
  ClockState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.isVirtual) return DateTime(ClampTicks(VirtualUtcTicks(s)), DateTimeKind::Utc);
  }
  return DateTime(ClampTicks(RealUtcTicks()), DateTimeKind::Utc);
}

DateTime Clock::LocalNow() {
  ClockState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.isVirtual)
      return DateTime(ClampTicks(VirtualUtcTicks(s) + s.virtualOffset.Ticks()), DateTimeKind::Local);
  }
  // One reading serves both the time and its offset, so the two cannot fall on different sides of
  // a daylight saving change.
  const int64_t utc = RealUtcTicks();
  return DateTime(ClampTicks(utc + RealOffsetAt(utc).Ticks()), DateTimeKind::Local);
}

TimeSpan Clock::LocalUtcOffset() {
  ClockState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.isVirtual) return s.virtualOffset;
  }
  return RealOffsetAt(RealUtcTicks());
}

TimeSpan Clock::LocalUtcOffsetAt(DateTime utc) {
  ClockState& s = State();
  {
    std::lock_guard lock(s.mutex);
    // Virtual time has one fixed offset, whatever instant is asked for.
    if (s.isVirtual) return s.virtualOffset;
  }
  return RealOffsetAt(utc.Ticks());
}

void Clock::UseVirtual(DateTime utcStart, TimeSpan localOffset) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.isVirtual = true;
  s.virtualStartTicks = utcStart.Ticks();
  s.virtualElapsed = 0.0;
  s.virtualOffset = localOffset;
}

void Clock::AdvanceVirtual(double seconds) {
  // The negated comparison rejects NaN as well as zero and negative steps. An infinite step would
  // leave an elapsed time that cannot be converted to ticks.
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.isVirtual) s.virtualElapsed += seconds;
}

void Clock::UseReal() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.isVirtual = false;
}

bool Clock::IsVirtual() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.isVirtual;
}

}  // namespace engine
