/*
 * Draws triangles and quads into a pixel buffer on the CPU. A draw call is recorded if a recorder
 * is set, pixelates the backdrop for a mosaic, then splits into primitives: upright quads of one
 * colour go to TryDrawAxisQuad, which has row loops for the plain case, and the rest to
 * DrawTriangle. Other pixels pass through Shade one at a time. The clip and mask stacks hold
 * combined results, so a draw to the target looks only at their tops. A fill may be left pending;
 * code that touches target rows must settle them through NeedRows or RowsPainted.
 */
#include "engine/Render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Render/RasterDrawList.h"

namespace engine {
namespace {

inline float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline bool SameColour(const RasterVertex& a, const RasterVertex& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Rectangles that do not meet give x1 < x0 or y1 < y0. That is kept as it is: the draw loops
// compare the ends and find nothing to do.
RasterClip Intersect(RasterClip a, RasterClip b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

inline int ToByte(float c) {
  return static_cast<int>(Clamp01(c) * 255.0f + 0.5f);
}

// A fill left for later covers the columns [x0, x1) of the rows [y0, y1)
// still pending, always one range of rows: draws take rows off its top or
// its bottom.
void FillRows(PixelBuffer& target, const RasterClip& fill, uint32_t colour, int y0, int y1) {
  for (int y = y0; y < y1; ++y) std::fill(target.Row(y) + fill.x0, target.Row(y) + fill.x1, colour);
}

// Before a draw that writes the rows [ys, ye) without painting all of them
// opaque: the pending ones among them are filled now (and, to keep one
// range, those between them and the range's nearer end).
void NeedRows(PixelBuffer& target, RasterClip& fill, bool& pending, uint32_t colour, int ys, int ye) {
  if (!pending) return;
  const int lo = std::max(ys, fill.y0), hi = std::min(ye, fill.y1);
  if (lo >= hi) return;
  // With rows 0 to 100 pending, a draw on 90 to 100 fills just those and leaves 0 to 90. A draw on
  // 20 to 30 does not reach the bottom, so 0 to 30 are filled and 30 to 100 stay pending.
  if (hi == fill.y1) {
    FillRows(target, fill, colour, lo, fill.y1);
    fill.y1 = lo;
  } else {
    FillRows(target, fill, colour, fill.y0, hi);
    fill.y0 = hi;
  }
  pending = fill.y0 < fill.y1;
}

// After a draw painted every pixel of the rows [ys, ye) of the fill's
// columns opaque: those rows need no fill. Rows above a band in the middle
// are filled now, to keep one range.
void RowsPainted(PixelBuffer& target, RasterClip& fill, bool& pending, uint32_t colour, int ys, int ye) {
  if (!pending) return;
  const int lo = std::max(ys, fill.y0), hi = std::min(ye, fill.y1);
  if (lo >= hi) return;
  // With 0 to 100 pending and 40 to 60 painted, the last branch fills 0 to 40 and leaves 60 to
  // 100. If the band covers the whole range, y0 meets y1 and nothing stays pending.
  if (lo == fill.y0) {
    fill.y0 = hi;
  } else if (hi == fill.y1) {
    fill.y1 = lo;
  } else {
    FillRows(target, fill, colour, fill.y0, lo);
    fill.y0 = hi;
  }
  pending = fill.y0 < fill.y1;
}

inline uint32_t PackRgb(uint32_t r, uint32_t g, uint32_t b) {
  return r | (g << 8) | (b << 16);
}

}  // namespace

// Reset pushes the first clip; the drawing code reads _clips.back() without a check, so the stack
// must not be empty.
Rasterizer::Rasterizer(PixelBuffer& target) : _target(target) {
  SetSpanPath(SpanKernels::Best());
  Reset();
}

void Rasterizer::SetSpanPath(SpanPath path) {
  _spanPath = SpanKernels::Supported(path) ? path : SpanPath::Scalar;
  _kernels = &SpanKernels::Of(_spanPath);
}

void Rasterizer::Clear(Rgba8 colour) {
  if (_recorder) _recorder->AddFill(RasterDrawList::Op::Clear, {}, PixelBuffer::Pack(colour));
  // Clear overwrites the whole target, so a fill still waiting would be wasted work, or would
  // paint over the new colour if it ran later.
  _fillPending = false;
  _target.Fill(colour);
}

void Rasterizer::FinishFill() {
  if (!_fillPending) return;
  if (_recorder) _recorder->Add(RasterDrawList::Op::FinishFill);
  DoPendingFill();
}

void Rasterizer::FillLater(RasterClip area, uint32_t colour) {
  // Just one area can be pending, so an earlier one is painted before this one replaces it.
  FinishFill();
  if (_recorder) _recorder->AddFill(RasterDrawList::Op::FillLater, area, colour);
  // The area is cut to the target but not to the current clip. FillRows does no bounds check of
  // its own and relies on this.
  _fillArea = Intersect(area, {0, 0, _target.Width(), _target.Height()});
  _fillColour = colour;
  _fillPending = !_fillArea.Empty();
}

void Rasterizer::DoPendingFill() {
  _fillPending = false;
  FillRows(_target, _fillArea, _fillColour, _fillArea.y0, _fillArea.y1);
}

// Returns to a single clip of the target's present size. A pending fill is dropped unpainted, so
// call FinishFill first if it is wanted. Masks leave through PopMask, which keeps their buffers
// for reuse.
void Rasterizer::Reset() {
  _fillPending = false;
  while (!_masks.empty()) PopMask();
  _writingMask = false;
  _clips.clear();
  _clips.push_back({0, 0, _target.Width(), _target.Height()});
}

void Rasterizer::PushClip(RasterClip clip) {
  if (_recorder) _recorder->AddClip(clip);
  // Storing the intersection with the clip below makes the top entry the complete clip, and
  // popping restores the outer one with no recalculation.
  _clips.push_back(Intersect(_clips.back(), clip));
}

void Rasterizer::PopClip() {
  if (_recorder) _recorder->Add(RasterDrawList::Op::PopClip);
  // The bottom clip stays even when there are more pops than pushes.
  if (_clips.size() > 1) _clips.pop_back();
}

void Rasterizer::BeginMask() {
  // The new mask starts empty; geometry drawn now writes its coverage into it.
  // Its buffer is a spare one from an earlier mask when there is one.
  if (_recorder) _recorder->Add(RasterDrawList::Op::BeginMask);
  size_t size = static_cast<size_t>(_target.Width()) * _target.Height();
  if (_spareMasks.empty()) {
    _masks.emplace_back(size, 0);
  } else {
    _masks.push_back(std::move(_spareMasks.back()));
    _spareMasks.pop_back();
    // A reused buffer still holds old coverage, and the target may have changed size since; assign
    // settles both.
    _masks.back().assign(size, 0);
  }
  _writingMask = true;
}

void Rasterizer::EndMask() {
  if (_recorder) _recorder->Add(RasterDrawList::Op::EndMask);
  // From here until PopMask, draws go to the target again and are scaled by the finished mask.
  _writingMask = false;
}

void Rasterizer::PopMask() {
  if (_recorder) _recorder->Add(RasterDrawList::Op::PopMask);
  if (!_masks.empty()) {
    _spareMasks.push_back(std::move(_masks.back()));
    _masks.pop_back();
  }
  _writingMask = false;
}

// Works out one pixel: texture sample, then effect, then either mask coverage or a blend into the
// target. The caller must keep x and y inside the target, settle the pending fill of the row, and
// pass no empty texture, since the clamping below needs at least one texel.
inline void Rasterizer::Shade(int x, int y, float r, float g, float b, float a, float u, float v, float lx,
                              float ly, const PixelBuffer* texture, const PixelEffect& effect) {
  float cr = r, cg = g, cb = b, ca = a;
  if (texture) {
    int tw = texture->Width(), th = texture->Height();
    // Nearest-texel sampling. With 64 texels, u = 0.5 reads texel 32, and u = 1 gives 64, which
    // the clamp brings back to 63.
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
    // A mosaic has already changed the backdrop before the first primitive, so the graphic itself
    // is drawn plainly.
    case PixelEffectKind::None:
    case PixelEffectKind::Mosaic:
      break;
    case PixelEffectKind::Grayscale: {
      float lum = 0.299f * cr + 0.587f * cg + 0.114f * cb;
      float t = Clamp01(effect.amount);
      // Moves each channel towards the luminance. Pure red at amount 0.5 has luminance 0.299 and
      // becomes about (0.65, 0.15, 0.15).
      cr += (lum - cr) * t;
      cg += (lum - cg) * t;
      cb += (lum - cb) * t;
      break;
    }
    case PixelEffectKind::HoleMask: {
      float w = static_cast<float>(_target.Width()), h = static_cast<float>(_target.Height());
      float vx = (static_cast<float>(x) + 0.5f) / w;
      // Rows count down from the top while the viewport's y counts up from the bottom.
      float vy = 1.0f - (static_cast<float>(y) + 0.5f) / h;
      for (const PixelHole& hole : effect.holes) {
        if (hole.radius <= 0.0f) continue;
        // Round on the target itself: the radius is radius x width pixels
        // both ways, whatever the target's aspect.
        float ry = hole.radius * w / h;
        // Offsets are measured in radii, so the rim lies at d2 = 1. On a 1920 x 1080 target a
        // radius of 0.1 is 192 pixels; ry is then about 0.178 of the height, which is 192 pixels
        // as well.
        float dx = (vx - hole.x) / hole.radius;
        float dy = (vy - hole.y) / ry;
        float d2 = dx * dx + dy * dy;
        if (d2 >= 1.0f) continue;  // outside: no root needed
        float d = std::sqrt(d2);
        if (d < 1.0f) {
          // One pixel of soft edge on the inside of the rim.
          float edge = (1.0f - d) * hole.radius * w;
          // A pixel a quarter of a pixel inside the rim keeps 75% of its alpha, and one a full
          // pixel or more inside keeps none. Because the factors multiply, a pixel inside either
          // hole is cut.
          ca *= 1.0f - Clamp01(edge);
        }
      }
      break;
    }
    case PixelEffectKind::RoundedCorners: {
      float px = lx * effect.width, py = ly * effect.height;
      float rad = std::min(effect.radius, std::min(effect.width, effect.height) * 0.5f);
      if (rad > 0.0f) {
        // The radius was limited to half the shorter side, so the lower bound cannot pass the
        // upper one, which std::clamp forbids. A 100 x 40 rectangle asking for 30 gets 20.
        float cx = std::clamp(px, rad, effect.width - rad);
        float cy = std::clamp(py, rad, effect.height - rad);
        // Away from the corners one of the two is zero and the distance is the other.
        float ox = px - cx, oy = py - cy;
        float dist = ox == 0.0f ? std::fabs(oy) : (oy == 0.0f ? std::fabs(ox) : std::hypot(ox, oy));
        ca *= Clamp01(rad - dist + 0.5f);
      }
      break;
    }
  }
  size_t index = static_cast<size_t>(y) * _target.Width() + x;
  if (_writingMask) {
    // Coverage is multiplied by the enclosing mask as it is written. The top mask therefore
    // already includes all outer ones, and drawing through nested masks needs a single lookup.
    float parent = _masks.size() >= 2 ? _masks[_masks.size() - 2][index] / 255.0f : 1.0f;
    uint8_t value = static_cast<uint8_t>(Clamp01(ca * parent) * 255.0f + 0.5f);
    uint8_t& slot = _masks.back()[index];
    // Taking the maximum makes overlapping shapes a union; adding them would thicken soft edges
    // where they meet.
    slot = std::max(slot, value);
    return;
  }
  if (!_masks.empty()) ca *= _masks.back()[index] * (1.0f / 255.0f);
  int a8 = ToByte(ca);
  if (a8 == 0) return;
  ++_shaded;
  uint32_t& dst = _target.Data()[index];
  uint32_t src = PackRgb(ToByte(cr), ToByte(cg), ToByte(cb));
  // Full alpha replaces the pixel without reading the old one.
  dst = a8 == 255 ? src | 0xff000000u : SpanKernels::BlendPixel(src, static_cast<uint32_t>(a8), dst);
}

// Replaces each tile of the area with the average of its pixels. The grid starts at the clipped
// corner, and tiles at the right and bottom may be smaller: 100 pixels in tiles of 30 end with one
// of 10, averaged over its own pixels.
void Rasterizer::Mosaic(RasterClip area, float tile) {
  int t = std::max(1, static_cast<int>(tile));
  area = Intersect(area, _clips.back());
  if (area.Empty() || t <= 1) return;
  // The averages read the target, so a pending fill has to be in place before them.
  NeedRows(_target, _fillArea, _fillPending, _fillColour, area.y0, area.y1);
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

// Draws a quad whose corners come as top left, top right, bottom right, bottom left, if it is
// upright, has matching texture and local coordinates along its sides, and has one colour. True
// means the quad is dealt with, even when it is empty or clipped away; false means nothing was
// drawn and the caller must use triangles.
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
  // A mirrored quad has its ends swapped together with their coordinates, so the picture stays
  // mirrored while the loops run left to right.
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
  // A pixel belongs to the quad if its centre lies in [x0, x1). From 10.5 to 12.5 that is pixels
  // 10 and 11, and a neighbour starting at 12.5 begins with pixel 12, so there is neither gap nor
  // overlap.
  int xs = std::max(clip.x0, static_cast<int>(std::ceil(x0 - 0.5f)));
  int xe = std::min(clip.x1, static_cast<int>(std::ceil(x1 - 0.5f)));
  int ys = std::max(clip.y0, static_cast<int>(std::ceil(y0 - 0.5f)));
  int ye = std::min(clip.y1, static_cast<int>(std::ceil(y1 - 0.5f)));
  if (xs >= xe || ys >= ye) return true;
  float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
  float dlx = (lx1 - lx0) / (x1 - x0), dly = (ly1 - ly0) / (y1 - y0);
  // The span loops know nothing of effects or masks, so any of these sends the quad through Shade.
  if (effect.kind == PixelEffectKind::None && _masks.empty() && !_writingMask) {
    if (texture)
      DrawTexturedSpans(xs, xe, ys, ye, u0 + du * (static_cast<float>(xs) + 0.5f - x0), du, v0, dv, y0, tl,
                        *texture);
    else
      DrawColourSpans(xs, xe, ys, ye, tl);
    return true;
  }
  NeedRows(_target, _fillArea, _fillPending, _fillColour, ys, ye);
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

void Rasterizer::DrawColourSpans(int xs, int xe, int ys, int ye, const RasterVertex& colour) {
  // One colour for the whole rectangle, rounded as a single shaded pixel would be.
  uint32_t a = static_cast<uint32_t>(ToByte(colour.a));
  if (a == 0) return;
  uint32_t src = PackRgb(ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
  size_t n = static_cast<size_t>(xe - xs);
  _shaded += n * static_cast<size_t>(ye - ys);
  if (a == 255) {
    // An opaque span may cancel fill rows only if its columns match the fill's; a narrower one
    // would leave the sides unpainted. RowsPainted can run before the painting because it writes
    // no row of the band itself.
    if (_fillPending && xs == _fillArea.x0 && xe == _fillArea.x1)
      RowsPainted(_target, _fillArea, _fillPending, _fillColour, ys, ye);
    else
      NeedRows(_target, _fillArea, _fillPending, _fillColour, ys, ye);
    for (int y = ys; y < ye; ++y) std::fill_n(_target.Row(y) + xs, n, src | 0xff000000u);
    return;
  }
  NeedRows(_target, _fillArea, _fillPending, _fillColour, ys, ye);
  for (int y = ys; y < ye; ++y) _kernels->blendRow(_target.Row(y) + xs, n, src, a);
}

// One row of a span, run by run (texels wider than pixels): a run of
// pixels that share a texel is one colour, filled or blended at once.
SpanCounts Rasterizer::TexelRunRow(uint32_t* dst, const uint32_t* texels, const SpanTint& tint) {
  SpanCounts counts;
  const bool white = tint.White();
  for (const TexelRun& run : _runs) {
    uint32_t p = texels[run.column];
    uint32_t colour = p, alpha = p >> 24;
    if (!white) {
      colour = tint.Colour(p);
      alpha = tint.Alpha(p);
    }
    auto length = static_cast<size_t>(run.length);
    if (alpha == 255) {
      std::fill_n(dst, length, colour | 0xff000000u);
      counts.opaque += length;
    } else if (alpha != 0) {
      _kernels->blendRow(dst, length, colour, alpha);
    }
    if (alpha != 0) counts.drawn += length;
    // Transparent runs draw nothing but still take up their width.
    dst += length;
  }
  return counts;
}

void Rasterizer::DrawTexturedSpans(int xs, int xe, int ys, int ye, float uStart, float du, float v0, float dv,
                                   float y0, const RasterVertex& colour, const PixelBuffer& texture) {
  // Tint factors are fixed point with 1.0 stored as 256, so 0.5 becomes 128.
  auto k = [](float c) { return static_cast<uint32_t>(Clamp01(c) * 256.0f + 0.5f); };
  const SpanTint tint{k(colour.r), k(colour.g), k(colour.b), k(colour.a)};
  const int tw = texture.Width(), th = texture.Height();
  const size_t n = static_cast<size_t>(xe - xs);
  // Every row samples the same texel columns: worked out once, stepping u as
  // the rows did, and as runs of pixels that share a texel.
  _columns.resize(n);
  _runs.clear();
  float u = uStart;
  for (size_t i = 0; i < n; ++i, u += du) {
    // Four texels over eight pixels give columns 0 0 1 1 2 2 3 3, stored as four runs of length 2.
    // The clamp catches a u that rounding has carried past either end.
    int column = std::clamp(static_cast<int>(u * tw), 0, tw - 1);
    _columns[i] = column;
    if (!_runs.empty() && _runs.back().column == column)
      ++_runs.back().length;
    else
      _runs.push_back({column, 1});
  }
  // Runs pay off once they are long: the vector loops draw short ones
  // pixel by pixel faster. Both give the same pixels.
  const bool byRuns = _runs.size() * kPixelsPerRun <= n;
  // Under a span of exactly the pending fill's columns the fill is needless
  // wherever a row comes out opaque; a pending row that does not is filled
  // and drawn again.
  const bool overFill = _fillPending && xs == _fillArea.x0 && xe == _fillArea.x1 && ys < _fillArea.y1 &&
                        ye > _fillArea.y0;
  const int pendingY0 = _fillArea.y0, pendingY1 = _fillArea.y1;
  if (!overFill) NeedRows(_target, _fillArea, _fillPending, _fillColour, ys, ye);
  int lastTexelRow = -1;
  bool lastRowOpaque = false;
  for (int y = ys; y < ye; ++y) {
    float v = v0 + dv * (static_cast<float>(y) + 0.5f - y0);
    int ty = std::clamp(static_cast<int>(v * th), 0, th - 1);
    uint32_t* dst = _target.Row(y) + xs;
    // Only an opaque row can be copied, since a blended one depends on what lay beneath it. The
    // first row cannot match the initial -1, so the row above the span is not read.
    if (ty == lastTexelRow && lastRowOpaque) {
      // The row above covered every pixel from the same texels: the same pixels again.
      std::copy_n(_target.Row(y - 1) + xs, n, dst);
      _shaded += n;
      continue;
    }
    const uint32_t* texels = texture.Row(ty);
    auto drawRow = [&] {
      return byRuns ? TexelRunRow(dst, texels, tint) : _kernels->texelRow(dst, texels, _columns.data(), n, tint);
    };
    SpanCounts counts = drawRow();
    // The first attempt blended over pixels the fill had not reached yet, so the row is filled and
    // drawn afresh. Rows outside the pending range already have their real backdrop, and a second
    // pass would blend them twice.
    if (overFill && counts.opaque != n && y >= pendingY0 && y < pendingY1) {
      std::fill_n(dst, n, _fillColour);
      counts = drawRow();
    }
    _shaded += counts.drawn;
    lastTexelRow = ty;
    lastRowOpaque = counts.opaque == n;
  }
  if (overFill) {
    ++_fillsAvoided;
    // Each pending row of the span is now either opaque or was filled in the loop, so all of them
    // can leave the range.
    RowsPainted(_target, _fillArea, _fillPending, _fillColour, ys, ye);
  }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0,
                              const PixelBuffer* texture, const PixelEffect& effect) {
  const RasterVertex* pb = &b0;
  const RasterVertex* pc = &c0;
  float area = (pb->x - a.x) * (pc->y - a.y) - (pb->y - a.y) * (pc->x - a.x);
  if (area == 0.0f) return;
  // The area is signed and twice the real one. Swapping two corners makes it positive, so both
  // windings are drawn and the edge tests need one sign only.
  if (area < 0) {
    std::swap(pb, pc);
    area = -area;
  }
  const RasterVertex& b = *pb;
  const RasterVertex& c = *pc;
  const RasterClip& clip = _clips.back();
  // The box is deliberately a little generous; the edge tests decide which pixels are really
  // inside.
  int xs = std::max(clip.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int xe = std::min(clip.x1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
  int ys = std::max(clip.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int ye = std::min(clip.y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
  if (xs >= xe || ys >= ye) return;
  NeedRows(_target, _fillArea, _fillPending, _fillColour, ys, ye);
  // Edge functions, positive inside (y-down, clockwise on screen = positive area here).
  auto edge = [](const RasterVertex& p, const RasterVertex& q, float x, float y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  // Top-left rule so that triangles sharing an edge never both draw a pixel.
  auto topLeft = [](const RasterVertex& p, const RasterVertex& q) {
    float dy = q.y - p.y, dx = q.x - p.x;
    return (dy == 0 && dx < 0) || dy > 0;
  };
  // These settle pixel centres exactly on an edge. Neighbouring triangles walk their shared edge
  // in opposite directions, so the rule holds for one of them and fails for the other.
  bool tl0 = topLeft(b, c), tl1 = topLeft(c, a), tl2 = topLeft(a, b);
  float inv = 1.0f / area;
  bool flat = SameColour(a, b) && SameColour(a, c);
  for (int y = ys; y < ye; ++y) {
    float py = static_cast<float>(y) + 0.5f;
    float px = static_cast<float>(xs) + 0.5f;
    float w0 = edge(b, c, px, py), w1 = edge(c, a, px, py), w2 = edge(a, b, px, py);
    // Moving one pixel right changes each edge function by a constant, so the inner loop adds
    // these instead of evaluating the edges again.
    float d0 = -(c.y - b.y), d1 = -(a.y - c.y), d2 = -(b.y - a.y);
    for (int x = xs; x < xe; ++x, w0 += d0, w1 += d1, w2 += d2) {
      bool in0 = w0 > 0 || (w0 == 0 && tl0);
      bool in1 = w1 > 0 || (w1 == 0 && tl1);
      bool in2 = w2 > 0 || (w2 == 0 && tl2);
      if (!(in0 && in1 && in2)) continue;
      // Each weight belongs to the corner opposite its edge: w0, from edge b to c, weighs a.
      // Dividing by the area makes the three sum to 1.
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
  // Without vertices the huge starting values must not reach the int casts below, where they would
  // be out of range.
  if (n == 0) return {};
  return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
          static_cast<int>(std::ceil(y1))};
}
}  // namespace

void Rasterizer::DrawTriangles(const RasterVertex* vertices, size_t vertexCount, const uint32_t* indices,
                               size_t indexCount, const PixelBuffer* texture, const PixelEffect& effect) {
  // The call is recorded as received, before any early return or clipping, so a replay makes the
  // same decisions.
  if (_recorder)
    _recorder->AddDraw(RasterDrawList::Op::Triangles, vertices, vertexCount, indices, indexCount, texture, effect);
  if (texture && texture->Empty()) return;
  // The backdrop is pixelated once for the bounds of the whole call, before any primitive covers
  // it. While a mask is being written this is skipped, because mask drawing must leave the target
  // alone.
  if (effect.kind == PixelEffectKind::Mosaic && !_writingMask)
    Mosaic(Bounds(vertices, vertexCount), effect.tile);
  for (size_t i = 0; i + 2 < indexCount; i += 3) {
    uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
    if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;
    // Two triangles (q0 q1 q2)(q2 q3 q0) of one axis-aligned quad take the fast path.
    if (i + 5 < indexCount && indices[i + 3] == ic && indices[i + 5] == ia && indices[i + 4] < vertexCount) {
      // Indices 0 1 2 2 3 0 give corners 0, 1, 2 and 3. If the quad is refused, this triangle is
      // drawn below and its partner on the next pass.
      RasterVertex quad[4] = {vertices[ia], vertices[ib], vertices[ic], vertices[indices[i + 4]]};
      if (TryDrawAxisQuad(quad, texture, effect)) {
        // Together with the loop's own step this moves past both triangles.
        i += 3;
        continue;
      }
    }
    DrawTriangle(vertices[ia], vertices[ib], vertices[ic], texture, effect);
  }
}

void Rasterizer::DrawQuads(const RasterVertex* vertices, size_t vertexCount, const PixelBuffer* texture,
                           const PixelEffect& effect) {
  if (_recorder) _recorder->AddDraw(RasterDrawList::Op::Quads, vertices, vertexCount, nullptr, 0, texture, effect);
  if (texture && texture->Empty()) return;
  if (effect.kind == PixelEffectKind::Mosaic && !_writingMask)
    Mosaic(Bounds(vertices, vertexCount), effect.tile);
  // Fewer than four vertices left at the end are ignored.
  for (size_t i = 0; i + 3 < vertexCount; i += 4) {
    const RasterVertex* q = vertices + i;
    if (TryDrawAxisQuad(q, texture, effect)) continue;
    // The two halves share the diagonal from q[0] to q[2], and the edge rule in DrawTriangle keeps
    // its pixels from being blended twice.
    DrawTriangle(q[0], q[1], q[2], texture, effect);
    DrawTriangle(q[2], q[3], q[0], texture, effect);
  }
}

}  // namespace engine
