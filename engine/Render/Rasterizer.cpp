#include "engine/Render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

inline float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline bool SameColour(const RasterVertex& a, const RasterVertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

RasterClip Intersect(RasterClip a, RasterClip b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

Rasterizer::Rasterizer(PixelBuffer& target) : _target(target) {
  _clips.push_back({0, 0, target.Width(), target.Height()});
}

void Rasterizer::PushClip(RasterClip clip) {
  _clips.push_back(Intersect(_clips.back(), clip));
}

void Rasterizer::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

void Rasterizer::BeginMask() {
  // The new mask starts empty; geometry drawn now writes its coverage into it.
  _masks.emplace_back(static_cast<size_t>(_target.Width()) * _target.Height(), 0);
  _writingMask = true;
}

void Rasterizer::EndMask() {
  _writingMask = false;
}

void Rasterizer::PopMask() {
  if (!_masks.empty()) _masks.pop_back();
  _writingMask = false;
}

inline void Rasterizer::Shade(int x, int y, float r, float g, float b, float a, float u, float v, float lx,
                              float ly, const PixelBuffer* texture, const PixelEffect& effect) {
  float cr = r, cg = g, cb = b, ca = a;
  if (texture) {
    int tw = texture->Width(), th = texture->Height();
    int tx = static_cast<int>(u * tw);
    int ty = static_cast<int>(v * th);
    tx = tx < 0 ? 0 : (tx >= tw ? tw - 1 : tx);
    ty = ty < 0 ? 0 : (ty >= th ? th - 1 : ty);
    uint32_t p = texture->Row(ty)[tx];
    constexpr float k = 1.0f / 255.0f;
    ca *= static_cast<float>(p >> 24) * k;
    if (ca <= 0.0f) return;
    cr *= static_cast<float>(p & 0xff) * k;
    cg *= static_cast<float>((p >> 8) & 0xff) * k;
    cb *= static_cast<float>((p >> 16) & 0xff) * k;
  }
  switch (effect.kind) {
    case PixelEffectKind::None:
    case PixelEffectKind::Mosaic:
      break;
    case PixelEffectKind::Grayscale: {
      float lum = 0.299f * cr + 0.587f * cg + 0.114f * cb;
      float t = Clamp01(effect.amount);
      cr += (lum - cr) * t;
      cg += (lum - cg) * t;
      cb += (lum - cb) * t;
      break;
    }
    case PixelEffectKind::HoleMask: {
      float w = static_cast<float>(_target.Width()), h = static_cast<float>(_target.Height());
      float vx = (static_cast<float>(x) + 0.5f) / w;
      float vy = 1.0f - (static_cast<float>(y) + 0.5f) / h;
      for (const PixelHole& hole : effect.holes) {
        if (hole.radius <= 0.0f) continue;
        // Round on the target itself: the radius is radius x width pixels
        // both ways, whatever the target's aspect.
        float ry = hole.radius * w / h;
        float dx = (vx - hole.x) / hole.radius;
        float dy = (vy - hole.y) / ry;
        float d = std::sqrt(dx * dx + dy * dy);
        if (d < 1.0f) {
          // One pixel of soft edge on the inside of the rim.
          float edge = (1.0f - d) * hole.radius * w;
          ca *= 1.0f - Clamp01(edge);
        }
      }
      break;
    }
    case PixelEffectKind::RoundedCorners: {
      float px = lx * effect.width, py = ly * effect.height;
      float rad = std::min(effect.radius, std::min(effect.width, effect.height) * 0.5f);
      if (rad > 0.0f) {
        float cx = std::clamp(px, rad, effect.width - rad);
        float cy = std::clamp(py, rad, effect.height - rad);
        float dist = std::hypot(px - cx, py - cy);
        ca *= Clamp01(rad - dist + 0.5f);
      }
      break;
    }
  }
  size_t index = static_cast<size_t>(y) * _target.Width() + x;
  if (_writingMask) {
    float parent = _masks.size() >= 2 ? _masks[_masks.size() - 2][index] / 255.0f : 1.0f;
    uint8_t value = static_cast<uint8_t>(Clamp01(ca * parent) * 255.0f + 0.5f);
    uint8_t& slot = _masks.back()[index];
    slot = std::max(slot, value);
    return;
  }
  if (!_masks.empty()) ca *= _masks.back()[index] * (1.0f / 255.0f);
  int a8 = static_cast<int>(Clamp01(ca) * 255.0f + 0.5f);
  if (a8 == 0) return;
  ++_shaded;
  uint32_t& dst = _target.Data()[index];
  int sr = static_cast<int>(Clamp01(cr) * 255.0f + 0.5f);
  int sg = static_cast<int>(Clamp01(cg) * 255.0f + 0.5f);
  int sb = static_cast<int>(Clamp01(cb) * 255.0f + 0.5f);
  if (a8 == 255) {
    dst = static_cast<uint32_t>(sr) | (static_cast<uint32_t>(sg) << 8) | (static_cast<uint32_t>(sb) << 16) |
          0xff000000u;
    return;
  }
  int inv = 255 - a8;
  uint32_t d = dst;
  int dr = static_cast<int>(d & 0xff), dg = static_cast<int>((d >> 8) & 0xff),
      db = static_cast<int>((d >> 16) & 0xff), da = static_cast<int>(d >> 24);
  int orr = (sr * a8 + dr * inv + 127) / 255;
  int og = (sg * a8 + dg * inv + 127) / 255;
  int ob = (sb * a8 + db * inv + 127) / 255;
  int oa = a8 + (da * inv + 127) / 255;
  dst = static_cast<uint32_t>(orr) | (static_cast<uint32_t>(og) << 8) | (static_cast<uint32_t>(ob) << 16) |
        (static_cast<uint32_t>(std::min(oa, 255)) << 24);
}

void Rasterizer::Mosaic(RasterClip area, float tile) {
  int t = std::max(1, static_cast<int>(tile));
  area = Intersect(area, _clips.back());
  if (area.Empty() || t <= 1) return;
  for (int ty = area.y0; ty < area.y1; ty += t) {
    for (int tx = area.x0; tx < area.x1; tx += t) {
      int ex = std::min(area.x1, tx + t), ey = std::min(area.y1, ty + t);
      uint64_t sr = 0, sg = 0, sb = 0, sa = 0, n = 0;
      for (int y = ty; y < ey; ++y) {
        const uint32_t* row = _target.Row(y);
        for (int x = tx; x < ex; ++x) {
          uint32_t p = row[x];
          sr += p & 0xff;
          sg += (p >> 8) & 0xff;
          sb += (p >> 16) & 0xff;
          sa += p >> 24;
          ++n;
        }
      }
      uint32_t avg = static_cast<uint32_t>(sr / n) | (static_cast<uint32_t>(sg / n) << 8) |
                     (static_cast<uint32_t>(sb / n) << 16) | (static_cast<uint32_t>(sa / n) << 24);
      for (int y = ty; y < ey; ++y) std::fill(_target.Row(y) + tx, _target.Row(y) + ex, avg);
    }
  }
}

bool Rasterizer::TryDrawAxisQuad(const RasterVertex* q, const PixelBuffer* texture,
                                 const PixelEffect& effect) {
  const RasterVertex &tl = q[0], &tr = q[1], &br = q[2], &bl = q[3];
  if (tl.y != tr.y || bl.y != br.y || tl.x != bl.x || tr.x != br.x) return false;
  if (tl.v != tr.v || bl.v != br.v || tl.u != bl.u || tr.u != br.u) return false;
  if (tl.ly != tr.ly || bl.ly != br.ly || tl.lx != bl.lx || tr.lx != br.lx) return false;
  if (!SameColour(tl, tr) || !SameColour(tl, br) || !SameColour(tl, bl)) return false;
  float x0 = tl.x, x1 = tr.x, y0 = tl.y, y1 = bl.y;
  float u0 = tl.u, u1 = tr.u, v0 = tl.v, v1 = bl.v;
  float lx0 = tl.lx, lx1 = tr.lx, ly0 = tl.ly, ly1 = bl.ly;
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(u0, u1);
    std::swap(lx0, lx1);
  }
  if (y1 < y0) {
    std::swap(y0, y1);
    std::swap(v0, v1);
    std::swap(ly0, ly1);
  }
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return true;
  const RasterClip& clip = _clips.back();
  int xs = std::max(clip.x0, static_cast<int>(std::ceil(x0 - 0.5f)));
  int xe = std::min(clip.x1, static_cast<int>(std::ceil(x1 - 0.5f)));
  int ys = std::max(clip.y0, static_cast<int>(std::ceil(y0 - 0.5f)));
  int ye = std::min(clip.y1, static_cast<int>(std::ceil(y1 - 0.5f)));
  if (xs >= xe || ys >= ye) return true;
  float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
  float dlx = (lx1 - lx0) / (x1 - x0), dly = (ly1 - ly0) / (y1 - y0);
  if (effect.kind == PixelEffectKind::None && _masks.empty() && !_writingMask && texture) {
    // The common case (a textured quad, no effect, no mask) in integer arithmetic.
    auto k = [](float c) { return static_cast<uint32_t>(Clamp01(c) * 256.0f + 0.5f); };
    uint32_t kr = k(tl.r), kg = k(tl.g), kb = k(tl.b), ka = k(tl.a);
    int tw = texture->Width(), th = texture->Height();
    for (int y = ys; y < ye; ++y) {
      float v = v0 + dv * (static_cast<float>(y) + 0.5f - y0);
      int ty = std::clamp(static_cast<int>(v * th), 0, th - 1);
      const uint32_t* row = texture->Row(ty);
      uint32_t* dst = _target.Row(y);
      float u = u0 + du * (static_cast<float>(xs) + 0.5f - x0);
      for (int x = xs; x < xe; ++x, u += du) {
        int tx = std::clamp(static_cast<int>(u * tw), 0, tw - 1);
        uint32_t p = row[tx];
        uint32_t a = ((p >> 24) * ka) >> 8;
        if (a == 0) continue;
        uint32_t r = ((p & 0xff) * kr) >> 8, g = (((p >> 8) & 0xff) * kg) >> 8,
                 b = (((p >> 16) & 0xff) * kb) >> 8;
        ++_shaded;
        if (a >= 255) {
          dst[x] = r | (g << 8) | (b << 16) | 0xff000000u;
          continue;
        }
        uint32_t d = dst[x], inv = 255 - a;
        uint32_t orr = (r * a + (d & 0xff) * inv + 127) / 255;
        uint32_t og = (g * a + ((d >> 8) & 0xff) * inv + 127) / 255;
        uint32_t ob = (b * a + ((d >> 16) & 0xff) * inv + 127) / 255;
        uint32_t oa = std::min<uint32_t>(255, a + ((d >> 24) * inv + 127) / 255);
        dst[x] = orr | (og << 8) | (ob << 16) | (oa << 24);
      }
    }
    return true;
  }
  for (int y = ys; y < ye; ++y) {
    float py = static_cast<float>(y) + 0.5f - y0;
    float v = v0 + dv * py, ly = ly0 + dly * py;
    float px = static_cast<float>(xs) + 0.5f - x0;
    float u = u0 + du * px, lx = lx0 + dlx * px;
    for (int x = xs; x < xe; ++x) {
      Shade(x, y, tl.r, tl.g, tl.b, tl.a, u, v, lx, ly, texture, effect);
      u += du;
      lx += dlx;
    }
  }
  return true;
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0,
                              const PixelBuffer* texture, const PixelEffect& effect) {
  const RasterVertex* pb = &b0;
  const RasterVertex* pc = &c0;
  float area = (pb->x - a.x) * (pc->y - a.y) - (pb->y - a.y) * (pc->x - a.x);
  if (area == 0.0f) return;
  if (area < 0) {
    std::swap(pb, pc);
    area = -area;
  }
  const RasterVertex& b = *pb;
  const RasterVertex& c = *pc;
  const RasterClip& clip = _clips.back();
  int xs = std::max(clip.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int xe = std::min(clip.x1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
  int ys = std::max(clip.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int ye = std::min(clip.y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
  if (xs >= xe || ys >= ye) return;
  // Edge functions, positive inside (y-down, clockwise on screen = positive area here).
  auto edge = [](const RasterVertex& p, const RasterVertex& q, float x, float y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  // Top-left rule so that triangles sharing an edge never both draw a pixel.
  auto topLeft = [](const RasterVertex& p, const RasterVertex& q) {
    float dy = q.y - p.y, dx = q.x - p.x;
    return (dy == 0 && dx < 0) || dy > 0;
  };
  bool tl0 = topLeft(b, c), tl1 = topLeft(c, a), tl2 = topLeft(a, b);
  float inv = 1.0f / area;
  bool flat = SameColour(a, b) && SameColour(a, c);
  for (int y = ys; y < ye; ++y) {
    float py = static_cast<float>(y) + 0.5f;
    float px = static_cast<float>(xs) + 0.5f;
    float w0 = edge(b, c, px, py), w1 = edge(c, a, px, py), w2 = edge(a, b, px, py);
    float d0 = -(c.y - b.y), d1 = -(a.y - c.y), d2 = -(b.y - a.y);
    for (int x = xs; x < xe; ++x, w0 += d0, w1 += d1, w2 += d2) {
      bool in0 = w0 > 0 || (w0 == 0 && tl0);
      bool in1 = w1 > 0 || (w1 == 0 && tl1);
      bool in2 = w2 > 0 || (w2 == 0 && tl2);
      if (!(in0 && in1 && in2)) continue;
      float l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
      float u = a.u * l0 + b.u * l1 + c.u * l2;
      float v = a.v * l0 + b.v * l1 + c.v * l2;
      float lx = a.lx * l0 + b.lx * l1 + c.lx * l2;
      float ly = a.ly * l0 + b.ly * l1 + c.ly * l2;
      if (flat) {
        Shade(x, y, a.r, a.g, a.b, a.a, u, v, lx, ly, texture, effect);
      } else {
        Shade(x, y, a.r * l0 + b.r * l1 + c.r * l2, a.g * l0 + b.g * l1 + c.g * l2,
              a.b * l0 + b.b * l1 + c.b * l2, a.a * l0 + b.a * l1 + c.a * l2, u, v, lx, ly, texture, effect);
      }
    }
  }
}

namespace {
RasterClip Bounds(const RasterVertex* v, size_t n) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t i = 0; i < n; ++i) {
    x0 = std::min(x0, v[i].x);
    y0 = std::min(y0, v[i].y);
    x1 = std::max(x1, v[i].x);
    y1 = std::max(y1, v[i].y);
  }
  if (n == 0) return {};
  return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
          static_cast<int>(std::ceil(y1))};
}
}  // namespace

void Rasterizer::DrawTriangles(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                               size_t indexCount, const PixelBuffer* texture, const PixelEffect& effect) {
  if (texture && texture->Empty()) return;
  if (effect.kind == PixelEffectKind::Mosaic && !_writingMask)
    Mosaic(Bounds(vertices, vertexCount), effect.tile);
  for (size_t i = 0; i + 2 < indexCount; i += 3) {
    uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
    if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;
    // Two triangles (q0 q1 q2)(q2 q3 q0) of one axis-aligned quad take the fast path.
    if (i + 5 < indexCount && indices[i + 3] == ic && indices[i + 5] == ia && indices[i + 4] < vertexCount) {
      RasterVertex quad[4] = {vertices[ia], vertices[ib], vertices[ic], vertices[indices[i + 4]]};
      if (TryDrawAxisQuad(quad, texture, effect)) {
        i += 3;
        continue;
      }
    }
    DrawTriangle(vertices[ia], vertices[ib], vertices[ic], texture, effect);
  }
}

void Rasterizer::DrawQuads(const RasterVertex* vertices, size_t vertexCount, const PixelBuffer* texture,
                           const PixelEffect& effect) {
  if (texture && texture->Empty()) return;
  if (effect.kind == PixelEffectKind::Mosaic && !_writingMask)
    Mosaic(Bounds(vertices, vertexCount), effect.tile);
  for (size_t i = 0; i + 3 < vertexCount; i += 4) {
    const RasterVertex* q = vertices + i;
    if (TryDrawAxisQuad(q, texture, effect)) continue;
    DrawTriangle(q[0], q[1], q[2], texture, effect);
    DrawTriangle(q[2], q[3], q[0], texture, effect);
  }
}

}  // namespace engine
