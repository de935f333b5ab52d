/*
 * Moves a target along a straight line and adds a parabola per hop to y; Start fixes both ends,
 * then Apply places the target.
 */
#include "engine/Tween/JumpDriver.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpDriver::JumpDriver(Vector3Access access, const Vector3& end, float power, int jumps)
    : _access(std::move(access)), _end(end), _power(power), _jumps(std::max(1, jumps)) {}

void JumpDriver::Start(bool relative) {
  _start = _access.get();
  // The end becomes absolute in place, so a second relative Start would add the start again.
  if (relative) _end = _start + _end;
}

void JumpDriver::Apply(float factor, int loopOffset) {
  const Vector3 change = _end - _start;
  Vector3 v = _start + change * (static_cast<float>(loopOffset) + factor);
  const float f = std::clamp(factor, 0.0f, 1.0f);
  if (f < 1.0f) {
    const float hops = f * static_cast<float>(_jumps);
    const float u = hops - std::floor(hops);
    // Peaks at exactly _power when u = 0.5: with two jumps, factor 0.25 is the top of the first.
    v.y += _power * 4.0f * u * (1.0f - u);
  }
  _access.set(v);
}

}  // namespace engine
