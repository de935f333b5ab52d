#pragma once
// Moves to an end point in `jumps` hops that rise `power` above the straight
// line (on y), landing at the end of each hop.
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/Vector3Access.h"

namespace engine {

class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(Vector3Access access, const Vector3& end, float power, int jumps);
  void Start(bool relative) override;
  void Apply(float factor, int loopOffset) override;

 private:
  Vector3Access _access;
  Vector3 _start, _end;
  float _power;
  int _jumps;
};

}  // namespace engine
