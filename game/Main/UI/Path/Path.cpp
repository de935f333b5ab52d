/*
 * Cleans a fixed list of points once, on construction, then answers distance queries through
 * PathSegments from the stored points and running lengths.
 */
#include "Main/UI/Path/Path.h"

#include "Main/UI/Path/PathSegments.h"

namespace game {

Path::Path(std::vector<engine::Vector3> positions) : _positions(std::move(positions)) {
  // Walks backwards so an erase never shifts an index still to be visited; x = 0, 0.005, 5 becomes
  // 0.005, 5.
  for (size_t i = _positions.size() >= 2 ? _positions.size() - 1 : 0; i-- > 0;) {
    if (engine::Vector3::Distance(_positions[i], _positions[i + 1]) < kNearDuplicate)
      _positions.erase(_positions.begin() + static_cast<std::ptrdiff_t>(i));
  }
  _totalDistance = PathSegments::BuildDistances(_positions, _distances);
}

engine::Vector3 Path::GetPosition(float distance) const {
  return PathSegments::PositionAt(_positions, _distances, distance);
}

float Path::GetAngle(float distance) const {
  return PathSegments::AngleAt(_positions, _distances, distance);
}

}  // namespace game
