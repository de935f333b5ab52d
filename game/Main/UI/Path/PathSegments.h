#pragma once
// The arithmetic shared by the path types: the running distances of a
// polyline and the point at a distance along it.
#include <vector>

#include "engine/Math/Vector3.h"

namespace game {

class PathSegments {
 public:
  // distances[i] is the length from the first point to point i + 1; the last
  // entry stays 0. Returns the total length.
  static float BuildDistances(const std::vector<engine::Vector3>& positions, std::vector<float>& distances);
  // The segment (index of its first point) that holds the distance and the
  // share of the way along it (0..1). A distance past the end gives the last
  // segment and 1, a zero-length segment gives 0.
  static void Find(const std::vector<float>& distances, float distance, size_t& index, float& factor);
  // The point at the distance; the first point for a distance of 0 or less,
  // the last past the end. Needs two points or more.
  static engine::Vector3 PositionAt(const std::vector<engine::Vector3>& positions,
                                    const std::vector<float>& distances, float distance);
  // Degrees of the segment at the distance in the x-z plane.
  static float AngleAt(const std::vector<engine::Vector3>& positions, const std::vector<float>& distances,
                       float distance);
};

}  // namespace game
