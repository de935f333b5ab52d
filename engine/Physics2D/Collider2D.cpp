/*
 * Keeps the process-wide list of enabled colliders and does the space conversion that the shapes
 * share. OverlapPoint brings a world point into local space and hands it to the shape's
 * ContainsLocal; BoundsOfLocal goes the other way for shapes made of points.
 */
#include "engine/Physics2D/Collider2D.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> all;
  return all;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::All() {
  return Registry();
}

void Collider2D::DeclareFields(FieldList& f) {
  f.Add("offset", &Collider2D::_offset);
  f.Add("isTrigger", &Collider2D::_isTrigger);
}

void Collider2D::OnEnable() {
  auto& all = Registry();
  // The search keeps a collider from being listed twice, which would make queries report it twice.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Collider2D::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (!IsActiveAndEnabled()) return false;
  const Transform* t = GetTransform();
  Vector3 world = t->Position();
  Vector3 local = t->InverseTransformPoint({worldPoint.x, worldPoint.y, world.z});
  // The offset is in local units, before scale: at the origin with scale 2 and offset (1, 0),
  // world (3, 0) becomes local (1.5, 0) and is tested as (0.5, 0).
  return ContainsLocal(Vector2(local) - _offset);
}

Bounds Collider2D::BoundsOfLocal(const Vector2* points, size_t count) const {
  const Transform* t = GetTransform();
  Bounds b;
  for (size_t i = 0; i < count; ++i) {
    Vector3 w = t->TransformPoint({points[i].x + _offset.x, points[i].y + _offset.y, 0.0f});
    // The first point replaces the default box, so that the result does not stretch to include it.
    if (i == 0) {
      b.center = w;
      b.extents = {};
    } else {
      b.Encapsulate(w);
    }
  }
  if (count == 0) b.center = t->TransformPoint({_offset.x, _offset.y, 0.0f});
  b.center.z = t->Position().z;
  b.extents.z = 0.0f;
  return b;
}

}  // namespace engine
