#pragma once
// A rectangle of a size around the offset, in the transform's own frame (a
// rotated box is tested rotated).
#include "engine/Physics2D/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  Bounds GetBounds() const override;
  static void DeclareFields(FieldList& f);

 protected:
  bool ContainsLocal(Vector2 p) const override;

 private:
  Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
