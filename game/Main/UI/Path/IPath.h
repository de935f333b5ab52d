#pragma once
// A polyline that fly effects move along: its points, its length, and the
// position and direction at a distance along it (in scene units).
#include <vector>

#include "engine/Math/Vector3.h"

namespace game {

class IPath {
 public:
  virtual ~IPath() = default;
  virtual const std::vector<engine::Vector3>& Positions() const = 0;
  virtual float TotalDistance() const = 0;
  // The first point for a distance of 0 or less, the last one past the end.
  virtual engine::Vector3 GetPosition(float progress) const = 0;
  // Degrees of the segment at that distance in the x-z plane.
  virtual float GetAngle(float progress) const = 0;
};

}  // namespace game
