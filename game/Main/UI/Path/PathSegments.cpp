/*
 * Turns a polyline into running lengths and answers queries against them. BuildDistances fills the
 * table; PositionAt and AngleAt both call Find to pick a segment, so they agree on where a
 * distance falls.
 */
#include "Main/UI/Path/PathSegments.h"

#include <algorithm>

#include "Main/Utils/MathUtil.h"

namespace game {

float PathSegments::BuildDistances(const std::vector<engine::Vector3>& positions,
                                   std::vector<float>& distances) {
  distances.assign(positions.size(), 0.0f);
  float total = 0.0f;
  for (size_t i = 0; i + 1 < positions.size(); ++i) {
    total += engine::Vector3::Distance(positions[i], positions[i + 1]);
    // For x = 0, 3, 7 the table is 3, 7, 0: entry i is where segment i ends.
    distances[i] = total;
  }
  return total;
}

void PathSegments::Find(const std::vector<float>& distances, float distance, size_t& index, float& factor) {
  float previous = 0.0f;
  for (size_t i = 0; i < distances.size(); ++i) {
    // With the table 3, 7, 0 a distance of 5 stops at index 1 with factor (5 - 3) / 4 = 0.5. A
    // distance of 9 passes every entry, the trailing 0 included, and falls through to the last
    // segment.
    if (distance <= distances[i]) {
      index = i;
      const float length = distances[i] - previous;
      // Coincident markers make a segment of no length: its start, never 0 / 0.
      factor = length > 0.0f ? (distance - previous) / length : 0.0f;
      return;
    }
    previous = distances[i];
  }
  index = distances.size() >= 2 ? distances.size() - 2 : 0;
  factor = 1.0f;
}

engine::Vector3 PathSegments::PositionAt(const std::vector<engine::Vector3>& positions,
                                         const std::vector<float>& distances, float distance) {
  if (positions.empty()) return {};
  if (positions.size() == 1) return positions.front();
  size_t i = 0;
  float f = 0.0f;
  Find(distances, distance, i, f);
  if (i + 1 >= positions.size()) i = positions.size() - 2;
  // A negative distance matches the first entry and yields a factor below 0; clamping holds it at
  // the first point.
  f = std::clamp(f, 0.0f, 1.0f);
  const engine::Vector3& a = positions[i];
  const engine::Vector3& b = positions[i + 1];
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

float PathSegments::AngleAt(const std::vector<engine::Vector3>& positions, const std::vector<float>& distances,
                            float distance) {
  if (positions.size() < 2) return 0.0f;
  size_t i = 0;
  float f = 0.0f;
  Find(distances, distance, i, f);
  if (i + 1 >= positions.size()) i = positions.size() - 2;
  return MathUtil::GetAngle(positions[i + 1], positions[i]);
}

}  // namespace game
