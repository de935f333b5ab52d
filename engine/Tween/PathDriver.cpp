/*
 * Moves a target along a path at even speed. Start turns the given points into a path from the
 * current position, samples the curve and records the running length at each sample. Apply then
 * turns the factor into a distance and looks up the matching place, so Start has to run first.
 * Loop offsets are ignored.
 */
#include "engine/Tween/PathDriver.h"

#include <algorithm>

namespace engine {

PathDriver::PathDriver(Vector3Access access, std::vector<Vector3> points, PathType type, PathMode mode,
                       int resolution)
    : _access(std::move(access)),
      _points(std::move(points)),
      _type(type),
      _mode(mode),
      _resolution(std::max(1, resolution)) {
  // The start adds one point, so there are at most as many segments as given points, plus one
  // sample for the start itself.
  const size_t samples = _points.size() * static_cast<size_t>(_resolution) + 1;
  _start.reserve(_points.size() + 1);
  _samples.reserve(samples);
  _lengths.reserve(samples);
}

Vector3 PathDriver::PointOn(const std::vector<Vector3>& p, size_t segment, float u, PathType type) {
  const Vector3& p1 = p[segment];
  const Vector3& p2 = p[segment + 1];
  if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
  // Uniform Catmull-Rom; the ends mirror their neighbour.
  const Vector3 p0 = segment > 0 ? p[segment - 1] : p1 * 2.0f - p2;
  // The curve needs a neighbour on each side, so the last segment makes one up beyond its end.
  const Vector3 p3 = segment + 2 < p.size() ? p[segment + 2] : p2 * 2.0f - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

void PathDriver::Start(bool relative) {
  const Vector3 start = _access.get();
  _start.clear();
  _start.push_back(start);
  for (Vector3 p : _points) {
    // Relative points are all measured from the start, not from the point before.
    if (relative) p += start;
    if (_mode == PathMode::TopDown2D) p.z = start.z;
    // Dropping repeats avoids segments without length.
    if (!Vector3::Approximately(p, _start.back(), 1e-5f)) _start.push_back(p);
  }
  // Swapping keeps both buffers and their reserved storage; from here on _points begins with the
  // start position.
  _points.swap(_start);
  _samples.clear();
  _lengths.clear();
  _samples.push_back(_points.front());
  _lengths.push_back(0.0f);
  for (size_t s = 0; s + 1 < _points.size(); ++s) {
    for (int i = 1; i <= _resolution; ++i) {
      const Vector3 q = PointOn(_points, s, static_cast<float>(i) / static_cast<float>(_resolution), _type);
      _lengths.push_back(_lengths.back() + Vector3::Distance(_samples.back(), q));
      _samples.push_back(q);
    }
  }
}

void PathDriver::Apply(float factor, int) {
  // With no points, or all of them at the start, just one sample exists and there is no length to
  // divide.
  if (_samples.size() < 2 || _lengths.back() <= 0.0f) {
    if (!_samples.empty()) _access.set(_samples.back());
    return;
  }
  const float d = std::clamp(factor, 0.0f, 1.0f) * _lengths.back();
  // Finds the first sample beyond d. With lengths 0, 1, 3 and d = 2, i is 2 and u is 0.5. At the
  // full length none is found and the last sample is used.
  const auto it = std::upper_bound(_lengths.begin(), _lengths.end(), d);
  if (it == _lengths.end()) {
    _access.set(_samples.back());
    return;
  }
  const size_t i = static_cast<size_t>(it - _lengths.begin());  // >= 1
  const float span = _lengths[i] - _lengths[i - 1];
  const float u = span > 0.0f ? (d - _lengths[i - 1]) / span : 0.0f;
  _access.set(Vector3::LerpUnclamped(_samples[i - 1], _samples[i], u));
}

}  // namespace engine
