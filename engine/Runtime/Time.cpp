/*
 * Reads the live clock relative to a stored start reading, and puts all time state back to its
 * start values.
 */
#include "engine/Runtime/Time.h"

#include "engine/Core/Clock.h"

namespace engine {

float Time::RealtimeSinceStartup() {
  return static_cast<float>(Clock::MonotonicSeconds() - _startClock);
}

void Time::Reset() {
  _time = 0.0;
  _unscaledTime = 0.0;
  _fixedTime = 0.0;
  _deltaTime = 0.0f;
  _unscaledDeltaTime = 0.0f;
  _timeScale = 1.0f;
  _fixedDeltaTime = 0.02f;
  _maximumDeltaTime = 1.0f / 3.0f;
  _frameCount = 0;
  // Makes the present reading the new zero.
  _startClock = Clock::MonotonicSeconds();
  _inFixedStep = false;
}

}  // namespace engine
