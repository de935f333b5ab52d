#pragma once
// Point queries over the enabled 2D colliders of active objects.
#include <vector>

#include "engine/Math/Vector2.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  // The first collider (in enabling order) that contains the point; null when none.
  static Collider2D* OverlapPoint(Vector2 worldPoint);
  // Every collider that contains the point.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
  // The same into a reused list (cleared first); returns the count.
  static int OverlapPointNonAlloc(Vector2 worldPoint, std::vector<Collider2D*>& results);
};

}  // namespace engine
