/*
 * Keeps a clock that advances a base time by monotonic seconds, so later device clock changes
 * don't shift it.
 */
#include "Main/Core/DateTimeVariables.h"

#include <cmath>
#include <cstdint>

#include "Main/Utils/DateTimeParser.h"
#include "engine/Core/Clock.h"

namespace game {

engine::DateTime DateTimeVariables::Now() {
  double elapsed = engine::Clock::MonotonicSeconds() - _initializeTime;
  // Written as a negation so that NaN becomes zero too.
  if (!(elapsed > 0.0)) elapsed = 0.0;
  const auto ticks =
      static_cast<int64_t>(std::llround(elapsed * static_cast<double>(engine::TimeSpan::kTicksPerSecond)));
  return _currentTime.AddTicks(ticks).Add(TimeOffset);
}

bool DateTimeVariables::ParseEthernetTime(std::string_view text) {
  // Restarts the elapsed count for both outcomes, the parsed time and the local fallback;
  // TimeOffset stays untouched.
  _initializeTime = engine::Clock::MonotonicSeconds();
  if (auto parsed = DateTimeParser::TryParse(text)) {
    _currentTime = *parsed;
    return true;
  }
  _currentTime = engine::Clock::LocalNow();
  return false;
}

void DateTimeVariables::ResetForTests() {
  TimeOffset = engine::TimeSpan::Zero();
  _currentTime = engine::DateTime::MinValue();
  _initializeTime = 0.0;
}

}  // namespace game
