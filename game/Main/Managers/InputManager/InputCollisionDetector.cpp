/*
 * Decides whether a world point hits a renderer, by a plain x/y rectangle or by the collider's own
 * shape. The renderer and the double-click flag play no part here; they are passed for overriding
 * testers.
 */
#include "Main/Managers/InputManager/InputCollisionDetector.h"

#include "engine/Physics2D/Collider2D.h"

namespace game {

bool InputCollisionDetector::Contains(const engine::Bounds& bounds, engine::Vector2 point) {
  const engine::Vector3& c = bounds.center;
  const engine::Vector3& e = bounds.extents;
  // Negated comparisons also reject a NaN extent. Extents are half sizes: center 4 with extent 2
  // spans 2 to 6.
  if (!(e.x > 0.0f) || !(e.y > 0.0f)) return false;
  return point.x >= c.x - e.x && point.x <= c.x + e.x && point.y >= c.y - e.y && point.y <= c.y + e.y;
}

bool InputCollisionDetector::IsCollision(engine::Renderer* renderer, engine::Vector2 point,
                                         const engine::Bounds& bounds, bool isDoubleClick) {
  (void)renderer;
  (void)isDoubleClick;
  return Contains(bounds, point);
}

bool InputCollisionDetector::IsCollisionOverlaping(engine::Renderer* renderer, engine::Vector2 point,
                                                   engine::Collider2D* collider, bool isDoubleClick) {
  (void)renderer;
  (void)isDoubleClick;
  return collider != nullptr && collider->OverlapPoint(point);
}

}  // namespace game
