/*
 * Stores the paths of a polygon collider and tests points against them one path at a time. Paths
 * are not combined, so one drawn inside another adds area and does not cut a hole. Bounds come
 * from the points of all paths together.
 */
#include "engine/Physics2D/PolygonCollider2D.h"

#include <cmath>

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

namespace {
// A static list, so that the getters can return a reference that stays valid when there is no such
// path.
const std::vector<Vector2>& EmptyPath() {
  static const std::vector<Vector2> empty;
  return empty;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
  constexpr float kEpsilon = 1e-5f;
  Vector2 ab = b - a, ap = p - a;
  float cross = ab.x * ap.y - ab.y * ap.x;
  float len = ab.Magnitude();
  // The cross product is the distance from the line times the edge length, so the limit grows with
  // edges longer than 1. On an edge of length 2, a point 0.000005 away gives 0.00001, within the
  // limit of 0.00002.
  if (std::fabs(cross) > kEpsilon * (len > 1.0f ? len : 1.0f)) return false;
  float dot = Vector2::Dot(ap, ab);
  return dot >= -kEpsilon && dot <= ab.SqrMagnitude() + kEpsilon;
}
}  // namespace

void PolygonCollider2D::DeclareFields(FieldList& f) {
  Collider2D::DeclareFields(f);
  f.Add("paths", &PolygonCollider2D::_paths);
}

const std::vector<Vector2>& PolygonCollider2D::Points() const {
  return _paths.empty() ? EmptyPath() : _paths[0];
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  if (_paths.empty()) _paths.emplace_back();
  _paths[0] = std::move(points);
}

void PolygonCollider2D::SetPathCount(int count) {
  _paths.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= PathCount()) return EmptyPath();
  return _paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) return;
  // Setting index 3 on a single path makes four; paths 1 and 2 stay empty and contain no point
  // until they are filled.
  if (index >= PathCount()) _paths.resize(static_cast<size_t>(index) + 1);
  _paths[static_cast<size_t>(index)] = std::move(points);
}

bool PolygonCollider2D::PathContains(const std::vector<Vector2>& path, Vector2 p) {
  size_t n = path.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = path[i], b = path[j];
    // Edges are settled first, because the crossing count below can go either way for a point on
    // the outline.
    if (OnSegment(a, b, p)) return true;
    // Counts crossings of a ray towards +x. A vertex level with p counts as below it, so two edges
    // meeting there are not both counted on a plain pass, and level edges are skipped, which keeps
    // the division from being by zero. For (0, 0) in the default square, only the right edge (x =
    // 0.5) lies ahead: one crossing, inside.
    if ((a.y > p.y) != (b.y > p.y)) {
      float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
  for (const auto& path : _paths)
    if (PathContains(path, p)) return true;
  return false;
}

Bounds PolygonCollider2D::GetBounds() const {
  std::vector<Vector2> all;
  for (const auto& path : _paths) all.insert(all.end(), path.begin(), path.end());
  return BoundsOfLocal(all.data(), all.size());
}

}  // namespace engine
