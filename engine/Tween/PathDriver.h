#pragma once
// Moves along a path that starts where the target stands when the tween
// starts and runs through the given points (a first point equal to the start
// is skipped), at an even speed along the curve. `resolution` is how many
// samples measure each segment. Its storage is taken when the tween is made,
// so starting it makes no allocation.
#include <vector>

#include "engine/Tween/PathMode.h"
#include "engine/Tween/PathType.h"
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/Vector3Access.h"

namespace engine {

class PathDriver final : public TweenDriver {
 public:
  PathDriver(Vector3Access access, std::vector<Vector3> points, PathType type, PathMode mode, int resolution);
  void Start(bool relative) override;
  void Apply(float factor, int loopOffset) override;

  // The point at fraction u (0..1) of segment `segment` of `points`.
  static Vector3 PointOn(const std::vector<Vector3>& points, size_t segment, float u, PathType type);

 private:
  Vector3Access _access;
  std::vector<Vector3> _points;
  std::vector<Vector3> _start;  // the path from the start, built when the tween starts
  std::vector<Vector3> _samples;
  std::vector<float> _lengths;  // running length at each sample
  PathType _type;
  PathMode _mode;
  int _resolution;
};

}  // namespace engine
