/*
 * Turns the engine's frame calls into events. OnFrame updates the times before TICK, so listeners
 * read the current frame's values.
 */
#include "Main/Core/Timer.h"

#include <cmath>

#include "engine/Core/Clock.h"

namespace game {

Timer::Timer() : _lastTime(GetTime()) {}

double Timer::GetTime() const {
  return engine::Clock::MonotonicSeconds();
}

void Timer::OnFrame() {
  const double now = GetTime();
  const double previous = _lastTime;
  double d = now - previous;
  if (!(d > 0.0)) d = 0.0;  // also NaN
  if (now > previous) _lastTime = now;
  _deltaTime = d * _scaleTime;
  _time += _deltaTime;
  _unscaledTime += d;
  TICK.Invoke();
  // Fires at most once per frame: 3.9 to 4.1 fires once, and so does 3.9 to 6.2.
  if (std::floor(now) > std::floor(previous)) ONE_SECOND_TICK.Invoke();
}

void Timer::OnLateFrame() {
  POST_TICK.Invoke();
}

void Timer::OnFixedStep() {
  FIXED_TICK.Invoke();
}

}  // namespace game
