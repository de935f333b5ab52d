/*
 * Swings a target about its start position along a fading sine wave; Start records the position
 * that Apply offsets.
 */
#include "engine/Tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchDriver::PunchDriver(Vector3Access access, const Vector3& punch, int vibrato, float elasticity)
    : _access(std::move(access)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::Start(bool) {
  _start = _access.get();
}

void PunchDriver::Apply(float factor, int) {
  const float t = std::clamp(factor, 0.0f, 1.0f);
  float s = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(_vibrato) * t);
  // Only the backward half is scaled: with one swing and elasticity 0.5, t = 0.75 gives -0.125 of
  // the punch.
  if (s < 0.0f) s *= _elasticity;
  _access.set(_start + _punch * (s * (1.0f - t)));
}

}  // namespace engine
