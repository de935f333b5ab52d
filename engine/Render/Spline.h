#pragma once
// A chain of cubic curves through control points, each point with a left
// and a right tangent (offsets from the point): the shape of a path drawn
// with a line. Points are inserted at an index and removed from any index;
// the tangents of a point in Continuous mode mirror each other when one is
// set through SetTangentMode's mirroring.
//
//   engine::Spline spline;
//   spline.InsertPointAt(0, {0, 0, 0});
//   spline.InsertPointAt(1, {4, 1, 0});
//   spline.SetRightTangent(0, {1, 0, 0});
//   spline.Sample(8, points);   // 8 steps per curve into a reused vector
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {

enum class SplineTangentMode { Linear = 0, Continuous = 1, Broken = 2 };

struct SplinePoint {
  Vector3 position;
  Vector3 leftTangent;
  Vector3 rightTangent;
  int mode = static_cast<int>(SplineTangentMode::Linear);

  static void DeclareRecordFields(RecordFields<SplinePoint>& f);
};

class Spline {
 public:
  int GetPointCount() const { return static_cast<int>(_points.size()); }
  const std::vector<SplinePoint>& Points() const { return _points; }
  void SetPoints(std::vector<SplinePoint> points) { _points = std::move(points); }

  // index is clamped into 0..count.
  void InsertPointAt(int index, const Vector3& position);
  // Out-of-range indexes do nothing.
  void RemovePointAt(int index);
  void RemoveLast() { RemovePointAt(GetPointCount() - 1); }
  void Clear() { _points.clear(); }

  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  Vector3 GetLeftTangent(int index) const;
  void SetLeftTangent(int index, const Vector3& tangent);
  Vector3 GetRightTangent(int index) const;
  void SetRightTangent(int index, const Vector3& tangent);
  SplineTangentMode GetTangentMode(int index) const;
  void SetTangentMode(int index, SplineTangentMode mode);

  // The curve points, `steps` per segment plus the last point, written into
  // `out` (cleared first; its capacity is kept). Linear points ignore their
  // tangents. Fewer than two points give the points themselves.
  void Sample(int steps, std::vector<Vector3>& out) const;

 private:
  bool Valid(int index) const { return index >= 0 && index < GetPointCount(); }
  std::vector<SplinePoint> _points;
};

}  // namespace engine
