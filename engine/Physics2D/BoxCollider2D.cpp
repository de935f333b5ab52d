#include "engine/Physics2D/BoxCollider2D.h"

#include <cmath>

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void BoxCollider2D::DeclareFields(FieldList& f) {
  Collider2D::DeclareFields(f);
  f.Add("size", &BoxCollider2D::_size);
}

bool BoxCollider2D::ContainsLocal(Vector2 p) const {
  // A tiny tolerance keeps points on an edge inside after the matrix round trip.
  constexpr float kEpsilon = 1e-5f;
  return std::fabs(p.x) <= std::fabs(_size.x) * 0.5f + kEpsilon &&
         std::fabs(p.y) <= std::fabs(_size.y) * 0.5f + kEpsilon;
}

Bounds BoxCollider2D::GetBounds() const {
  float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
  Vector2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  return BoundsOfLocal(corners, 4);
}

}  // namespace engine
