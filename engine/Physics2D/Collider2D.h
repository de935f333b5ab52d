#pragma once
// Base of the 2D colliders: a shape in the x/y plane of its transform, moved,
// rotated and scaled with it (read live, so colliders follow their objects).
// Enabled colliders on active objects take part in the Physics2D queries and
// in the UI event system's 2D raycaster.
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class Collider2D : public Component {
 public:
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

  // Whether the world point (z ignored) lies in the shape, edges included.
  // False when the collider is disabled or its object inactive.
  bool OverlapPoint(Vector2 worldPoint) const;
  // The world-space box around the shape (z: the transform's z, no depth).
  virtual Bounds GetBounds() const = 0;

  // Enabled colliders on active objects, in the order they were enabled.
  static const std::vector<Collider2D*>& All();

  static void DeclareFields(FieldList& f);

 protected:
  // The test on a point in the collider's local space (offset not applied).
  virtual bool ContainsLocal(Vector2 localPoint) const = 0;
  // The world box of local points.
  Bounds BoundsOfLocal(const Vector2* points, size_t count) const;
  void OnEnable() override;
  void OnDisable() override;

  Vector2 _offset;
  bool _isTrigger = false;
};

}  // namespace engine
