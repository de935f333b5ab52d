/*
 * Linear searches over the live collider list; triggers are reported like other colliders, and the
 * pointers returned are not owned by the caller.
 */
#include "engine/Physics2D/Physics2D.h"

#include "engine/Physics2D/Collider2D.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
  for (Collider2D* c : Collider2D::All())
    if (c->OverlapPoint(worldPoint)) return c;
  return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
  std::vector<Collider2D*> out;
  OverlapPointNonAlloc(worldPoint, out);
  return out;
}

int Physics2D::OverlapPointNonAlloc(Vector2 worldPoint, std::vector<Collider2D*>& results) {
  // Without this, hits of an earlier query would stay in the reused list and in the count.
  results.clear();
  for (Collider2D* c : Collider2D::All())
    if (c->OverlapPoint(worldPoint)) results.push_back(c);
  return static_cast<int>(results.size());
}

}  // namespace engine
