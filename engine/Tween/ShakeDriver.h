#pragma once
// Shakes about the start: `vibrato` swings a second, each up to `strength`
// on every axis, turning from the last swing's direction by up to
// `randomness` degrees; with fade-out the swings shrink to nothing. Ends at
// the start. The directions come from the shake's own generator, so shakes
// never disturb the game's random draws.
#include <vector>

#include "engine/Tween/ShakeMode.h"
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/Vector3Access.h"

namespace engine {

class ShakeDriver final : public TweenDriver {
 public:
  ShakeDriver(Vector3Access access, float duration, const Vector3& strength, int vibrato, float randomness,
              bool fadeOut, ShakeMode mode);
  void Start(bool relative) override;
  void Apply(float factor, int loopOffset) override;

 private:
  Vector3Access _access;
  Vector3 _start;
  std::vector<Vector3> _offsets;  // swing ends, first and last zero
};

}  // namespace engine
