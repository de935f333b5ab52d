/*
 * Turns the live particles into one world-space mesh and draws it in a single call. BuildMesh
 * rewrites the _mesh member each time, so the reference it returns holds only the latest build.
 * Draw and Bounds both read the particles as the system last left them and apply the transform
 * only in Local space, since World particles already hold world positions.
 */
#include "engine/Particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Matrix4x4.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Render/RenderContext.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A white dot fading out towards its edge.
const PixelBuffer& DefaultDot() {
  // Built on first use and kept, so the pointer Draw passes on stays valid.
  static const PixelBuffer dot = [] {
    constexpr int kSize = 32;
    PixelBuffer b(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres are mapped to -1..1: x = 0 gives -0.96875 and x = 16 gives 0.03125.
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
              dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // In the corners the distance exceeds 1, so the clamp makes them fully transparent.
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        b.Set(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255.0f)});
      }
    }
    return b;
  }();
  return dot;
}
}  // namespace

void ParticleSystemRenderer::DeclareFields(FieldList& f) {
  Renderer::DeclareFields(f);
  f.Add("sprite", &ParticleSystemRenderer::_sprite);
}

ParticleSystem* ParticleSystemRenderer::System() const {
  return GetComponent<ParticleSystem>();
}

const VertexHelper& ParticleSystemRenderer::BuildMesh() {
  _mesh.Clear();
  ParticleSystem* ps = System();
  if (ps == nullptr) return _mesh;
  bool local = ps->Main().simulationSpace == ParticleSimulationSpace::Local;
  const Transform* t = GetTransform();
  const Matrix4x4& m = t->LocalToWorldMatrix();
  Vector3 scale = t->LossyScale();
  // Quads stay square under uneven scale by taking the larger axis: a scale of (2, 3) enlarges
  // them 3 times.
  float sizeScale = local ? std::max(std::fabs(scale.x), std::fabs(scale.y)) : 1.0f;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (_sprite) {
    Vector4 uv = _sprite->UV();
    u0 = uv.x;
    v0 = uv.y;
    u1 = uv.z;
    v1 = uv.w;
  }
  const auto& particles = ps->Particles();
  _mesh.Vertices().reserve(particles.size() * 4);
  for (const Particle& p : particles) {
    Vector3 c = local ? m.MultiplyPoint3x4(p.position) : p.position;
    float h = p.size * sizeScale * 0.5f;
    // Both terms already include the half size h, so the corners below need only sums.
    float cs = std::cos(p.rotation * kDegToRad) * h, sn = std::sin(p.rotation * kDegToRad) * h;
    // Corners (-h, h), (h, h), (h, -h), (-h, -h) rotated.
    UIVertex q[4] = {{{c.x - cs - sn, c.y - sn + cs, c.z}, p.color, {u0, v0}, {0, 0}},
                     {{c.x + cs - sn, c.y + sn + cs, c.z}, p.color, {u1, v0}, {1, 0}},
                     {{c.x + cs + sn, c.y + sn - cs, c.z}, p.color, {u1, v1}, {1, 1}},
                     {{c.x - cs + sn, c.y - sn - cs, c.z}, p.color, {u0, v1}, {0, 1}}};
    _mesh.AddQuad(q);
  }
  return _mesh;
}

Rect ParticleSystemRenderer::Bounds() const {
  ParticleSystem* ps = System();
  Vector3 origin = GetTransform()->Position();
  // Without particles the bounds shrink to an empty rectangle at the object's position.
  if (ps == nullptr || ps->ParticleCount() == 0) return {origin.x, origin.y, 0, 0};
  bool local = ps->Main().simulationSpace == ParticleSimulationSpace::Local;
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  // Starts inside out, so the first particle sets all four sides.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Particle& p : ps->Particles()) {
    Vector3 c = local ? m.MultiplyPoint3x4(p.position) : p.position;
    float h = p.size * 0.7072f;
    x0 = std::min(x0, c.x - h);
    y0 = std::min(y0, c.y - h);
    x1 = std::max(x1, c.x + h);
    y1 = std::max(y1, c.y + h);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void ParticleSystemRenderer::Draw(RenderContext& context) {
  const VertexHelper& mesh = BuildMesh();
  if (mesh.CurrentVertCount() == 0) return;
  // A sprite without a texture also falls back to the dot.
  const PixelBuffer* texture = _sprite && _sprite->Texture() ? &_sprite->Texture()->Pixels() : &DefaultDot();
  // Identity, because the vertices are already in world space.
  context.DrawMesh(Matrix4x4::Identity(), mesh, texture, Color::White(), _material.get());
}

}  // namespace engine
