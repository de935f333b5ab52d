#pragma once
// Swings away from the start by `punch` and back, `vibrato` times, dying out
// to rest at the end. Elasticity (0..1) is how far each swing goes past the
// start on the way back.
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/Vector3Access.h"

namespace engine {

class PunchDriver final : public TweenDriver {
 public:
  PunchDriver(Vector3Access access, const Vector3& punch, int vibrato, float elasticity);
  void Start(bool relative) override;
  void Apply(float factor, int loopOffset) override;

 private:
  Vector3Access _access;
  Vector3 _start, _punch;
  int _vibrato;
  float _elasticity;
};

}  // namespace engine
