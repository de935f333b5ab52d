/*
 * Holds a line's points, width, colour and flags, and offers them to the renderer through Bounds
 * and Draw. Setters only store values; the geometry follows at the next Draw, so they can be
 * called in any order.
 */
#pragma once
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Renderer.h"

namespace engine {

// A polyline of a given width (the lobby map's path).
class LineRenderer : public Renderer {
 public:
  const std::vector<Vector3>& Positions() const { return _positions; }
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  void SetPosition(int index, const Vector3& p);
  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  Color GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  Rect Bounds() const override;
  void Draw(RenderContext& context) override;
  static void DeclareFields(FieldList& f);

 private:
  std::vector<Vector3> _positions;
  float _width = 0.1f;
  Color _color = Color::White();
  bool _useWorldSpace = true;
  bool _loop = false;
  // Working storage for Draw, cleared and refilled whenever there are at least two points, so
  // nothing in it needs saving.
  VertexHelper _mesh;
};

}  // namespace engine
