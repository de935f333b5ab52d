/*
 * Point test and bounds of a round collider, both built on the world radius read from the
 * transform at the time of the call.
 */
#include "engine/Physics2D/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {

void CircleCollider2D::DeclareFields(FieldList& f) {
  Collider2D::DeclareFields(f);
  f.Add("radius", &CircleCollider2D::_radius);
}

float CircleCollider2D::WorldRadius() const {
  Vector3 s = GetTransform()->LossyScale();
  // Absolute values keep a mirrored axis from shrinking the circle: radius 0.5 under scale (2, -3)
  // gives 1.5.
  return _radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::ContainsLocal(Vector2 p) const {
  // Tested in world units so that a non-uniform scale keeps the circle round.
  const Transform* t = GetTransform();
  Vector3 center = t->TransformPoint({_offset.x, _offset.y, 0.0f});
  // OverlapPoint has already taken the offset off p, so it is put back before the transform is
  // applied.
  Vector3 point = t->TransformPoint({p.x + _offset.x, p.y + _offset.y, 0.0f});
  float r = WorldRadius() + 1e-5f;
  float dx = point.x - center.x, dy = point.y - center.y;
  return dx * dx + dy * dy <= r * r;
}

Bounds CircleCollider2D::GetBounds() const {
  const Transform* t = GetTransform();
  Vector3 center = t->TransformPoint({_offset.x, _offset.y, 0.0f});
  float r = WorldRadius();
  Bounds b(center, {2 * r, 2 * r, 0.0f});
  // A tilted transform can carry the offset centre out of its own z, so z is reset.
  b.center.z = t->Position().z;
  return b;
}

}  // namespace engine
