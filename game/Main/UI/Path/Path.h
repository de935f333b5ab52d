#pragma once
// A polyline made from given points (no scene markers). Points closer than
// 0.01 to the next one are dropped, the later one kept; the path needs two
// points or more after that for its queries to mean anything.
//
//   Path path({from, over, to});
//   engine::Vector3 p = path.GetPosition(path.TotalDistance() / 2);
#include <vector>

#include "Main/UI/Path/IPath.h"

namespace game {

class Path : public IPath {
 public:
  static constexpr float kNearDuplicate = 0.01f;

  explicit Path(std::vector<engine::Vector3> positions);

  const std::vector<engine::Vector3>& Positions() const override { return _positions; }
  float TotalDistance() const override { return _totalDistance; }
  engine::Vector3 GetPosition(float distance) const override;
  float GetAngle(float distance) const override;

 private:
  std::vector<engine::Vector3> _positions;
  std::vector<float> _distances;
  float _totalDistance = 0.0f;
};

}  // namespace game
