/*
 * Draws a polyline as one quad per segment, rebuilding its mesh from the points on each Draw and
 * handing it over with the line's colour and material. Points count as world or local according to
 * _useWorldSpace, which Bounds and Draw both honour.
 */
#include "engine/Render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {

void LineRenderer::DeclareFields(FieldList& f) {
  Renderer::DeclareFields(f);
  f.Add("positions", &LineRenderer::_positions);
  f.Add("width", &LineRenderer::_width);
  f.Add("color", &LineRenderer::_color);
  f.Add("useWorldSpace", &LineRenderer::_useWorldSpace);
  f.Add("loop", &LineRenderer::_loop);
}

// An index outside the list is ignored; the list never grows here.
void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index >= 0 && static_cast<size_t>(index) < _positions.size())
    _positions[static_cast<size_t>(index)] = p;
}

Rect LineRenderer::Bounds() const {
  if (_positions.empty()) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& p : _positions) {
    Vector3 w = _useWorldSpace ? p : GetTransform()->TransformPoint(p);
    x0 = std::min(x0, w.x - _width);
    y0 = std::min(y0, w.y - _width);
    x1 = std::max(x1, w.x + _width);
    y1 = std::max(y1, w.y + _width);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void LineRenderer::Draw(RenderContext& context) {
  size_t n = _positions.size();
  if (n < 2) return;
  _mesh.Clear();
  float half = _width * 0.5f;
  // With three points a loop gives 0-1, 1-2 and 2-0, the modulo below wrapping back to the first.
  size_t segments = _loop ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    Vector3 a = _positions[i], b = _positions[(i + 1) % n];
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // Coinciding points have no direction, and dividing by their length would give invalid
    // corners.
    if (len < 1e-6f) continue;
    // From (0,0) to (10,0) with width 2, the normal is (0,1) and the quad spans x -1 to 11 and y
    // -1 to 1.
    float nx = -dy / len * half, ny = dx / len * half;
    // Segments overlap by half a width so joints have no gaps.
    float ex = dx / len * half, ey = dy / len * half;
    UIVertex q[4] = {{{a.x - ex + nx, a.y - ey + ny, a.z}, Color::White(), {0, 0}, {0, 0}},
                     {{b.x + ex + nx, b.y + ey + ny, b.z}, Color::White(), {1, 0}, {1, 0}},
                     {{b.x + ex - nx, b.y + ey - ny, b.z}, Color::White(), {1, 1}, {1, 1}},
                     {{a.x - ex - nx, a.y - ey - ny, a.z}, Color::White(), {0, 1}, {0, 1}}};
    _mesh.AddQuad(q);
  }
  Matrix4x4 m = _useWorldSpace ? Matrix4x4::Identity() : GetTransform()->LocalToWorldMatrix();
  context.DrawMesh(m, _mesh, nullptr, _color, _material.get());
}

}  // namespace engine
