#pragma once
// Turns Euler angles (degrees) to an end: each axis the short way round, or
// by the plain difference of the angles.
#include "engine/Tween/RotateMode.h"
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/Vector3Access.h"

namespace engine {

class RotateDriver final : public TweenDriver {
 public:
  RotateDriver(Vector3Access access, const Vector3& end, RotateMode mode);
  void Start(bool relative) override;
  void Apply(float factor, int loopOffset) override;

 private:
  Vector3Access _access;
  Vector3 _start, _end, _change;
  RotateMode _mode;
};

}  // namespace engine
