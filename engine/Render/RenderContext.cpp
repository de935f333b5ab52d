#include "engine/Render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Camera.h"
#include "engine/Runtime/Time.h"

namespace engine {
namespace {

// The tint a material lays on a mesh at this moment: its "_Color"; the "Blink"
// shader pulses on the unscaled clock from no tint to "_Color" and back,
// every "_Period" seconds (default 1).
Color MaterialTint(const Material& material) {
  const Color tint = material.MainColor();
  if (material.ShaderName() != "Blink") return tint;
  const float period = material.GetFloat("_Period", 1.0f);
  if (!(period > 0.0f)) return tint;
  // 0 at the start of each period, 1 half way.
  const double phase = std::fmod(Time::UnscaledTimeAsDouble(), static_cast<double>(period)) / period;
  const float w = 0.5f - 0.5f * static_cast<float>(std::cos(phase * 6.283185307179586));
  return {1.0f + (tint.r - 1.0f) * w, 1.0f + (tint.g - 1.0f) * w, 1.0f + (tint.b - 1.0f) * w,
          1.0f + (tint.a - 1.0f) * w};
}

}  // namespace

RenderContext::RenderContext(Rasterizer& raster, const Camera* camera)
    : _raster(raster), _camera(camera), _height(raster.Target().Height()) {}

Vector2 RenderContext::ToPixel(const Vector3& world) const {
  if (_camera) {
    Vector3 s = _camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(_height) - s.y};
  }
  return {world.x, static_cast<float>(_height) - world.y};
}

float RenderContext::PixelsPerUnit() const {
  return _camera ? 1.0f / _camera->UnitsPerPixel() : 1.0f;
}

void RenderContext::DrawMesh(const Matrix4x4& m, const VertexHelper& mesh, const PixelBuffer* texture,
                             const Color& tint, const Material* material) {
  const auto& verts = mesh.Vertices();
  if (verts.empty() || mesh.Indices().empty()) return;
  Color mc = material ? MaterialTint(*material) : Color::White();
  Color k = tint * mc;
  // The rasteriser's vertex buffer lives as long as it does: no frame allocates one.
  std::vector<RasterVertex>& scratch = _raster.VertexScratch();
  scratch.resize(verts.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    const UIVertex& v = verts[i];
    Vector2 p = ToPixel(m.MultiplyPoint3x4(v.position));
    RasterVertex& r = scratch[i];
    // Snap to 1/64 pixel so equal edges meet exactly.
    r.x = std::round(p.x * 64.0f) / 64.0f;
    r.y = std::round(p.y * 64.0f) / 64.0f;
    r.u = v.uv.x;
    r.v = v.uv.y;
    r.r = v.color.r * k.r;
    r.g = v.color.g * k.g;
    r.b = v.color.b * k.b;
    r.a = v.color.a * k.a;
    r.lx = v.local.x;
    r.ly = v.local.y;
  }
  PixelEffect effect = material ? material->Effect() : PixelEffect{};
  ++_drawCalls;
  _raster.DrawTriangles(scratch.data(), scratch.size(), mesh.Indices().data(), mesh.Indices().size(),
                        texture, effect);
}

RasterClip RenderContext::PixelBounds(const Vector3 (&corners)[4]) const {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& c : corners) {
    Vector2 p = ToPixel(c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
          static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
}

}  // namespace engine
