/*
 * Turns angles by a change that Start works out once and Apply scales, adding a whole change for
 * each loop offset.
 */
#include "engine/Tween/RotateDriver.h"

#include <cmath>

namespace engine {

namespace {
float ShortWay(float delta) {
  // The remainder keeps its sign and lies within one turn, so one correction is enough: 340
  // becomes -20, and -270 becomes 90.
  float d = std::fmod(delta, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

RotateDriver::RotateDriver(Vector3Access access, const Vector3& end, RotateMode mode)
    : _access(std::move(access)), _end(end), _mode(mode) {}

void RotateDriver::Start(bool relative) {
  _start = _access.get();
  if (relative) {
    _change = _end;  // a relative turn is taken as given
    return;
  }
  _change = _end - _start;
  if (_mode == RotateMode::Shortest)
    _change = {ShortWay(_change.x), ShortWay(_change.y), ShortWay(_change.z)};
}

void RotateDriver::Apply(float factor, int loopOffset) {
  _access.set(_start + _change * (static_cast<float>(loopOffset) + factor));
}

}  // namespace engine
