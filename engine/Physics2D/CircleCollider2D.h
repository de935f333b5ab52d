#pragma once
// A circle of a radius around the offset. Under a non-uniform scale the
// circle stays round, with the radius scaled by the larger of |x| and |y|.
#include "engine/Physics2D/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius < 0 ? 0 : radius; }
  // The radius in world units.
  float WorldRadius() const;
  Bounds GetBounds() const override;
  static void DeclareFields(FieldList& f);

 protected:
  bool ContainsLocal(Vector2 p) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
