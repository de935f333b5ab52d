/*
 * Holds a chain of control points and turns it into a polyline. The accessors share one rule: an
 * index outside the list reads as a zero vector or Linear and writes nothing, while insertion
 * clamps its index instead. Sample walks neighbouring points, treats each pair as one cubic Bezier
 * segment and fills the caller's vector with positions.
 */
#include "engine/Render/Spline.h"

#include <algorithm>

namespace engine {

void SplinePoint::DeclareRecordFields(RecordFields<SplinePoint>& f) {
  f.Add("position", &SplinePoint::position);
  f.Add("leftTangent", &SplinePoint::leftTangent);
  f.Add("rightTangent", &SplinePoint::rightTangent);
  f.Add("mode", &SplinePoint::mode);
}

void Spline::InsertPointAt(int index, const Vector3& position) {
  // The upper bound is the count itself, so an index past the end appends: with 2 points, index 9
  // becomes 2.
  index = std::clamp(index, 0, GetPointCount());
  SplinePoint point;
  point.position = position;
  _points.insert(_points.begin() + index, point);
}

void Spline::RemovePointAt(int index) {
  if (Valid(index)) _points.erase(_points.begin() + index);
}

Vector3 Spline::GetPosition(int index) const {
  return Valid(index) ? _points[static_cast<size_t>(index)].position : Vector3{};
}

void Spline::SetPosition(int index, const Vector3& position) {
  if (Valid(index)) _points[static_cast<size_t>(index)].position = position;
}

Vector3 Spline::GetLeftTangent(int index) const {
  return Valid(index) ? _points[static_cast<size_t>(index)].leftTangent : Vector3{};
}

void Spline::SetLeftTangent(int index, const Vector3& tangent) {
  if (Valid(index)) _points[static_cast<size_t>(index)].leftTangent = tangent;
}

Vector3 Spline::GetRightTangent(int index) const {
  return Valid(index) ? _points[static_cast<size_t>(index)].rightTangent : Vector3{};
}

void Spline::SetRightTangent(int index, const Vector3& tangent) {
  if (Valid(index)) _points[static_cast<size_t>(index)].rightTangent = tangent;
}

SplineTangentMode Spline::GetTangentMode(int index) const {
  return Valid(index) ? static_cast<SplineTangentMode>(_points[static_cast<size_t>(index)].mode)
                      : SplineTangentMode::Linear;
}

void Spline::SetTangentMode(int index, SplineTangentMode mode) {
  if (Valid(index)) _points[static_cast<size_t>(index)].mode = static_cast<int>(mode);
}

void Spline::Sample(int steps, std::vector<Vector3>& out) const {
  out.clear();
  const size_t n = _points.size();
  if (n < 2 || steps < 1) {
    for (const SplinePoint& p : _points) out.push_back(p.position);
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const SplinePoint& a = _points[i];
    const SplinePoint& b = _points[i + 1];
    const bool aLinear = a.mode == static_cast<int>(SplineTangentMode::Linear);
    const bool bLinear = b.mode == static_cast<int>(SplineTangentMode::Linear);
    const Vector3 p0 = a.position;
    // A Linear end puts its control point on the point itself. Two Linear ends make a straight
    // segment; with one, the other end's tangent still bends it.
    const Vector3 p1 = aLinear ? a.position : a.position + a.rightTangent;
    const Vector3 p2 = bLinear ? b.position : b.position + b.leftTangent;
    const Vector3 p3 = b.position;
    // t stops short of 1 because that position is the start of the next segment, so joints are not
    // doubled. 3 points at 8 steps give 16 positions here and 17 with the closing one.
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      const float u = 1.0f - t;
      // Bernstein weights, which add up to 1. Steps are even in t, not in distance: between two
      // Linear points, t = 0.25 lies about 0.156 of the way.
      out.push_back(p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t));
    }
  }
  out.push_back(_points.back().position);
}

}  // namespace engine
