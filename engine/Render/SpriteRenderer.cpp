/*
 * Draws a sprite as one textured quad and reports the world rectangle it covers. Both start from
 * the sprite's own bounds around its pivot; Bounds transforms the corners itself, while Draw
 * passes local corners along with the matrix.
 */
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {

void SpriteRenderer::DeclareFields(FieldList& f) {
  Renderer::DeclareFields(f);
  f.Add("sprite", &SpriteRenderer::_sprite);
  f.Add("color", &SpriteRenderer::_color);
  f.Add("flipX", &SpriteRenderer::_flipX);
  f.Add("flipY", &SpriteRenderer::_flipY);
}

Rect SpriteRenderer::Bounds() const {
  if (!_sprite) return {};
  Rect b = _sprite->Bounds();
  Vector3 corners[4] = {
      {b.XMin(), b.YMin(), 0}, {b.XMax(), b.YMin(), 0}, {b.XMax(), b.YMax(), 0}, {b.XMin(), b.YMax(), 0}};
  // The inverted start values let the first corner set all four limits. Taking all the corners
  // keeps the box right under rotation, where any of them can be the outermost.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& c : corners) {
    Vector3 w = GetTransform()->TransformPoint(c);
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void SpriteRenderer::Draw(RenderContext& context) {
  if (!_sprite || !_sprite->Texture()) return;
  Rect b = _sprite->Bounds();
  Vector4 uv = _sprite->UV();
  float u0 = uv.x, u1 = uv.z, v0 = uv.y, v1 = uv.w;
  // Flipping swaps texture coordinates and leaves the corners alone, so the picture mirrors inside
  // the same bounds even when the pivot is off centre.
  if (_flipX) std::swap(u0, u1);
  if (_flipY) std::swap(v0, v1);
  _mesh.Clear();
  UIVertex q[4] = {{{b.XMin(), b.YMax(), 0}, Color::White(), {u0, v0}, {0, 0}},
                   {{b.XMax(), b.YMax(), 0}, Color::White(), {u1, v0}, {1, 0}},
                   {{b.XMax(), b.YMin(), 0}, Color::White(), {u1, v1}, {1, 1}},
                   {{b.XMin(), b.YMin(), 0}, Color::White(), {u0, v1}, {0, 1}}};
  _mesh.AddQuad(q);
  context.DrawMesh(GetTransform()->LocalToWorldMatrix(), _mesh, &_sprite->Texture()->Pixels(), _color,
                   _material.get());
}

}  // namespace engine
