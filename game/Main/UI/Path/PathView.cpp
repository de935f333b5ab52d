/*
 * Keeps a path built from scene markers and can bend it to new ends. Build takes a snapshot of the
 * marker places and their running lengths, and the distance queries read only that snapshot, so a
 * moved marker has no effect until the next Build. Waking and TransformByStartEnd both end in
 * Build.
 */
#include "Main/UI/Path/PathView.h"

#include <cmath>

#include "Main/UI/Path/PathPointView.h"
#include "Main/UI/Path/PathSegments.h"
#include "Main/Utils/MathUtil.h"
#include "engine/Math/Vector2.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Object.h"

namespace game {

namespace {
constexpr float kSamePointDistance = 0.00001f;
}

void PathView::Awake() {
  Build();
}

void PathView::Build() {
  // A virtual call, so LocalPathView feeds its local coordinates into the same build.
  _positions = GetPositions();
  _totalDistance = PathSegments::BuildDistances(_positions, _distances);
}

std::vector<PathPointView*> PathView::Points() const {
  std::vector<PathPointView*> points;
  points.reserve(_points.size());
  for (const auto& point : _points)
    if (PathPointView* marker = point.Get()) points.push_back(marker);
  return points;
}

// Replaces the markers only; the positions and distances stay as last built until Build runs.
void PathView::SetPoints(const std::vector<PathPointView*>& points) {
  _points.assign(points.begin(), points.end());
}

std::vector<engine::Vector3> PathView::GetPositions() const {
  std::vector<engine::Vector3> positions;
  positions.reserve(_points.size());
  for (PathPointView* point : Points()) positions.push_back(point->Position());
  return positions;
}

engine::Vector3 PathView::GetPosition(float distance) const {
  return PathSegments::PositionAt(_positions, _distances, distance);
}

float PathView::GetAngle(float distance) const {
  return PathSegments::AngleAt(_positions, _distances, distance);
}

void PathView::TransformByStartEnd(const engine::Vector3& newStartPoint, const engine::Vector3& newEndPoint) {
  const std::vector<PathPointView*> points = Points();
  // With fewer than two live markers there is no line to bend, and the path is left as it was,
  // without a rebuild.
  if (points.size() < 2) return;
  const engine::Vector3 s3 = points.front()->Position();
  const engine::Vector3 e3 = points.back()->Position();
  const engine::Vector2 start(s3.x, s3.y);
  const engine::Vector2 end(e3.x, e3.y);
  const engine::Vector2 dir = end - start;

  // Each inner point as its share along the old line and its signed offset
  // from it (negative on the left; points past the end keep a positive one).
  struct Placement {
    float t;
    float offset;
  };
  std::vector<Placement> inner;
  inner.reserve(points.size() - 2);
  for (size_t k = 1; k + 1 < points.size(); ++k) {
    const engine::Vector3 p3 = points[k]->Position();
    const engine::Vector2 p(p3.x, p3.y);
    // t is a share of the whole line, not a length: for a line from (0, 0) to (10, 0) and a point
    // at (5, 2), t is 0.5, the foot (5, 0) and the offset 2 in size, stored as -2 on the left.
    const float t = MathUtil::Project(p - start, dir);
    const engine::Vector2 foot = start + dir * t;
    float offset = (p - foot).Magnitude();
    if (t < 1.0f && MathUtil::IsLeftFromLine(start, end, p)) offset = -offset;
    inner.push_back({t, offset});
  }

  points.front()->SetPosition({newStartPoint.x, newStartPoint.y, 0.0f});
  points.back()->SetPosition({newEndPoint.x, newEndPoint.y, 0.0f});
  const engine::Vector2 newStart(newStartPoint.x, newStartPoint.y);
  const engine::Vector2 newEnd(newEndPoint.x, newEndPoint.y);
  for (size_t k = 1; k + 1 < points.size(); ++k) {
    const Placement& placement = inner[k - 1];
    const engine::Vector2 foot = newStart + (newEnd - newStart) * placement.t;
    const engine::Vector2 toEnd = newEnd - foot;
    const float length = toEnd.Magnitude();
    // The direction runs from the foot to the new end, so it reverses for points past the end,
    // which is why their offset keeps its sign above. When the foot meets the end, the zero vector
    // avoids dividing by zero.
    const engine::Vector2 u = length > kSamePointDistance ? toEnd / length : engine::Vector2(0.0f, 0.0f);
    // Continuing the example with new ends (0, 0) and (0, 20): the foot is (0, 10), u is (0, 1),
    // and the point lands at (-2, 10), still on the left.
    points[k]->SetPosition({foot.x + u.y * placement.offset, foot.y - u.x * placement.offset, 0.0f});
  }
  Build();
}

void PathView::DeclareFields(engine::FieldList& f) {
  f.Add("_points", &PathView::_points);
}

}  // namespace game

PD_COMPONENT(game::PathView, "PathView")
