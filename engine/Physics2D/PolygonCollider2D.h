#pragma once
// One or more closed paths of local points (around the offset); a point is
// inside when it lies inside any path (even-odd rule per path), edges
// included.
#include <vector>

#include "engine/Physics2D/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  // The first path (most colliders have one).
  const std::vector<Vector2>& Points() const;
  void SetPoints(std::vector<Vector2> points);
  int PathCount() const { return static_cast<int>(_paths.size()); }
  void SetPathCount(int count);
  const std::vector<Vector2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> points);
  Bounds GetBounds() const override;
  static void DeclareFields(FieldList& f);

  // The pure test on one path (edges included).
  static bool PathContains(const std::vector<Vector2>& path, Vector2 p);

 protected:
  bool ContainsLocal(Vector2 p) const override;

 private:
  std::vector<std::vector<Vector2>> _paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

}  // namespace engine
