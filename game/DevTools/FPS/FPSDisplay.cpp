/*
 * Turns tick differences between frames into one reading per interval: Awake starts the clock,
 * Update sums a rate per frame and, when the countdown runs out, publishes the mean and updates
 * average, median and text. The text is kept without a label too, so SetLabel can show the last
 * reading at once.
 */
#include "DevTools/FPS/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Core/Clock.h"
#include "engine/Runtime/Time.h"
#include "engine/UI/Text.h"

namespace game::DevTools {

Event<float>& FPSDisplay::FPS_RECEIVED() {
  static Event<float> event;
  return event;
}

std::string FPSDisplay::Format(float value) {
  // A value of 50 gives "50.00 FPS (20.0 ms)"; 0 is shown as 0.0 ms instead of dividing by it.
  const double ms = value == 0 ? 0.0 : 1000.0 / value;
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f FPS (%.1f ms)", static_cast<double>(value), ms);
  return text;
}

void FPSDisplay::SetLabel(engine::Text* label) {
  _label = label;
  if (label != nullptr && !_labelText.empty()) label->SetText(_labelText);
}

void FPSDisplay::Awake() {
  _lastTime = engine::Clock::MonotonicMilliseconds();
  _timeleft = updateInterval;
}

void FPSDisplay::Update() {
  const int64_t now = engine::Clock::MonotonicMilliseconds();
  const float dt = static_cast<float>(now - _lastTime) / 1000.0f;
  _lastTime = now;
  _timeleft -= dt;
  if (dt > 0) _accum += engine::Time::TimeScale() / dt;
  ++_frames;
  if (_timeleft > 0) return;
  _currentFPS = _accum / static_cast<float>(_frames);
  FPS_RECEIVED().Invoke(_currentFPS);
  _average += (std::fabs(_currentFPS) - _average) * 0.1f;
  // The step is capped at the remaining distance so the median cannot overshoot: an average of 60
  // at rate 0.05 moves it by at most 3.
  const float step = std::min(medianLearnrate * _average, std::fabs(_currentFPS - _median));
  _median += _currentFPS > _median ? step : -step;
  _labelText = Format(showMedian ? _median : _currentFPS);
  if (engine::Text* label = _label.Get()) label->SetText(_labelText);
  _accum = 0;
  _frames = 0;
  _timeleft = updateInterval;
}

}  // namespace game::DevTools
