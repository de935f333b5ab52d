#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Render/PixelBuffer.h"
#include "engine/Render/PixelEffect.h"
#include "engine/Render/Rasterizer.h"

namespace {

using engine::PixelBuffer;
using engine::RasterVertex;
using engine::Rasterizer;
using engine::Rgba8;

constexpr int kWidth = 96, kHeight = 64;

// Every pixel different in every channel (alpha too), so a pixel taken from
// the wrong place or blended twice shows.
PixelBuffer Backdrop() {
  PixelBuffer frame(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      frame.Set(x, y,
                {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 71),
                 static_cast<uint8_t>((x ^ y) * 3), static_cast<uint8_t>(x * y + 17)});
  return frame;
}

enum class Pixels { None, Opaque, Soft };

// Opaque: every texel its own colour. Soft: the same with coverage running
// through 0, partial values and 255, as the edges of art and glyphs do.
PixelBuffer MakeTexture(Pixels kind, int size) {
  PixelBuffer t(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t a = 255;
      if (kind == Pixels::Soft) {
        int ring = std::abs(x - size / 2) + std::abs(y - size / 2);
        a = ring > size / 2 ? 0 : (ring > size / 3 ? static_cast<uint8_t>(40 + ring * 9) : 255);
      }
      t.Set(x, y, {static_cast<uint8_t>(x * 29 + 7), static_cast<uint8_t>(y * 23 + 91),
                   static_cast<uint8_t>((x + y) * 13), a});
    }
  return t;
}

struct QuadCase {
  std::string name;
  float x0, y0, x1, y1;  // target pixels; x1 < x0 or y1 < y0 mirror the quad
  float u0, v0, u1, v1;
  float r, g, b, a;
  Pixels pixels;
  int textureSize;
  engine::RasterClip clip;  // empty: the whole target
  engine::PixelEffectKind effect;
};

void Quad(const QuadCase& c, RasterVertex (&q)[4]) {
  float xs[4] = {c.x0, c.x1, c.x1, c.x0}, ys[4] = {c.y0, c.y0, c.y1, c.y1};
  float us[4] = {c.u0, c.u1, c.u1, c.u0}, vs[4] = {c.v0, c.v0, c.v1, c.v1};
  float lx[4] = {0, 1, 1, 0}, ly[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) q[i] = {xs[i], ys[i], us[i], vs[i], c.r, c.g, c.b, c.a, lx[i], ly[i]};
}

struct Drawn {
  PixelBuffer frame;
  uint64_t shaded = 0;
};

// The quad through the rectangle path (a quad's two triangles in the usual
// order) or through the general triangle path (the same two triangles split
// along the other order, which no rectangle check picks up).
Drawn Draw(const QuadCase& c, bool asRectangle) {
  Drawn out{Backdrop()};
  PixelBuffer texture = MakeTexture(c.pixels, c.textureSize);
  Rasterizer raster(out.frame);
  if (!c.clip.Empty()) raster.PushClip(c.clip);
  RasterVertex q[4];
  Quad(c, q);
  engine::PixelEffect effect;
  effect.kind = c.effect;
  effect.amount = 0.75f;
  const PixelBuffer* tex = c.pixels == Pixels::None ? nullptr : &texture;
  const uint32_t rectangle[6] = {0, 1, 2, 2, 3, 0}, triangles[6] = {0, 1, 2, 0, 2, 3};
  raster.DrawTriangles(q, 4, asRectangle ? rectangle : triangles, 6, tex, effect);
  out.shaded = raster.PixelsShaded();
  return out;
}

TEST(RasterizerRectangles, DrawTheSamePixelsAsTheGeneralTrianglePath) {
  using engine::PixelEffectKind;
  const float w = 1, t = 1;  // white, opaque
  // Edges and the first pixel centre sit an odd number of 64ths apart, so no
  // edge and no texel boundary falls exactly on a pixel centre: at such a tie
  // the two paths settle on opposite sides (the triangle path draws the
  // right and bottom pixel, the rectangle path the left and top one).
  const std::vector<QuadCase> cases = {
      {"opaque texels one to one", 8, 4, 40, 36, 0, 0, 1, 1, w, w, w, t, Pixels::Opaque, 32, {}, {}},
      {"soft texels blended one to one", 9, 5, 41, 37, 0, 0, 1, 1, w, w, w, t, Pixels::Soft, 32, {}, {}},
      {"opaque texels stretched at a subpixel position", 10.265625f, 3.390625f, 70.265625f, 51.390625f, 0, 0, 1,
       1, w, w, w, t, Pixels::Opaque, 12, {}, {}},
      {"soft texels stretched at a subpixel position", 6.140625f, 2.859375f, 86.140625f, 58.859375f, 0, 0, 1, 1,
       w, w, w, t, Pixels::Soft, 16, {}, {}},
      {"a slice of stretched texels", 3.015625f, 3.015625f, 93.015625f, 61.015625f, 0.25f, 0.25f, 0.75f, 0.75f, w,
       w, w, t, Pixels::Opaque, 16, {}, {}},
      {"soft texels shrunk at a subpixel position", 5.015625f, 4.984375f, 24.015625f, 23.984375f, 0, 0, 1, 1, w,
       w, w, t, Pixels::Soft, 32, {}, {}},
      {"tinted and faded texels", 12.546875f, 6.234375f, 60.546875f, 54.234375f, 0, 0, 1, 1, 0.8f, 0.5f, 0.7f,
       0.6f, Pixels::Soft, 16, {}, {}},
      {"cut by the top left of the screen", -20.328125f, -11.703125f, 30.671875f, 25.296875f, 0, 0, 1, 1, w, w,
       w, t, Pixels::Soft, 16, {}, {}},
      {"cut by the bottom right of the screen", 70.203125f, 40.546875f, 130.203125f, 90.546875f, 0, 0, 1, 1, w, w,
       w, t, Pixels::Opaque, 8, {}, {}},
      {"inside a clipping rectangle", 0.015625f, 0.015625f, 96.015625f, 64.015625f, 0, 0, 1, 1, w, w, w, t,
       Pixels::Soft, 16, {13, 7, 61, 45}, {}},
      {"mirrored left to right", 70.515625f, 8.515625f, 20.515625f, 58.515625f, 0, 0, 1, 1, w, w, w, t,
       Pixels::Soft, 16, {}, {}},
      {"texture upside down", 20.515625f, 8.484375f, 70.515625f, 58.484375f, 0, 1, 1, 0, w, w, w, t,
       Pixels::Opaque, 16, {}, {}},
      {"opaque colour", 7.234375f, 3.765625f, 88.234375f, 60.765625f, 0, 0, 1, 1, 0.2f, 0.6f, 0.9f, t,
       Pixels::None, 1, {}, {}},
      {"translucent colour", -4.484375f, 2.515625f, 77.515625f, 70.515625f, 0, 0, 1, 1, 0.1f, 0.3f, 0.8f, 0.45f,
       Pixels::None, 1, {}, {}},
      {"invisible colour", 0, 0, 96, 64, 0, 0, 1, 1, 0.1f, 0.3f, 0.8f, 0.001f, Pixels::None, 1, {}, {}},
      {"grey effect on tinted texels", 4.515625f, 4.515625f, 52.515625f, 52.515625f, 0, 0, 1, 1, 0.9f, 0.4f, 0.3f,
       0.8f, Pixels::Soft, 16, {}, PixelEffectKind::Grayscale},
  };

  const PixelBuffer backdrop = Backdrop();
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Drawn rectangle = Draw(c, true), general = Draw(c, false);
    // The rectangle path tints texels in 1/256ths where the general one uses
    // floats: a tinted texel may round one step apart (a faint one to nothing),
    // and nothing else may differ.
    const bool tinted = c.pixels != Pixels::None && c.effect == PixelEffectKind::None &&
                        (c.r != 1 || c.g != 1 || c.b != 1 || c.a != 1);
    if (!tinted) {
      EXPECT_EQ(rectangle.shaded, general.shaded);
    }
    int changed = 0, differing = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint32_t p = rectangle.frame.Row(y)[x], q = general.frame.Row(y)[x], before = backdrop.Row(y)[x];
        changed += p != before;
        if (p == q) continue;
        ++differing;
        for (int shift = 0; shift < 32; shift += 8)
          worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)));
      }
    if (tinted) {
      EXPECT_LE(worst, 1);
    } else {
      EXPECT_EQ(differing, 0);
    }
    if (c.a > 0.01f) {
      EXPECT_GT(changed, 0) << "the case draws nothing to compare";
    }
  }
}

TEST(RasterizerRectangles, TranslucentColourBlendsEveryByteValueByTheRoundedFormula) {
  // 256 x 4 pixels: each row holds every byte value in every channel.
  PixelBuffer frame(256, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 256; ++x) {
      auto v = static_cast<uint8_t>(x), w = static_cast<uint8_t>(255 - x);
      frame.Set(x, y, y % 2 ? Rgba8{v, w, v, w} : Rgba8{w, v, w, v});
    }
  const PixelBuffer before = frame;
  Rasterizer raster(frame);
  RasterVertex q[4];
  const float r = 0.3f, g = 0.85f, b = 0.05f, a = 0.4f;
  QuadCase c{"", 0, 0, 256, 4, 0, 0, 1, 1, r, g, b, a, Pixels::None, 1, {}, {}};
  Quad(c, q);
  raster.DrawQuads(q, 4, nullptr);
  auto byte = [](float f) { return static_cast<int>(f * 255.0f + 0.5f); };
  const int a8 = byte(a), inv = 255 - a8;
  const int source[3] = {byte(r), byte(g), byte(b)};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 256; ++x) {
      Rgba8 d = before.Get(x, y), got = frame.Get(x, y);
      const int dst[3] = {d.r, d.g, d.b}, out[3] = {got.r, got.g, got.b};
      for (int ch = 0; ch < 3; ++ch)
        ASSERT_EQ(out[ch], (source[ch] * a8 + dst[ch] * inv + 127) / 255) << x << "," << y << " channel " << ch;
      ASSERT_EQ(got.a, a8 + (d.a * inv + 127) / 255) << x << "," << y;
    }
}

TEST(RasterizerReuse, ResetStartsAFrameWithTheWholeTargetAndNoLeftoverMask) {
  PixelBuffer frame(32, 16);
  Rasterizer raster(frame);
  RasterVertex q[4];
  QuadCase left{"", 0, 0, 8, 16, 0, 0, 1, 1, 1, 1, 1, 1, Pixels::None, 1, {}, {}};
  // A frame left with a clip and a mask that covers only the left quarter.
  raster.PushClip({4, 4, 20, 12});
  raster.BeginMask();
  Quad(left, q);
  raster.DrawQuads(q, 4, nullptr);
  raster.EndMask();
  raster.PopMask();
  raster.BeginMask();
  raster.EndMask();

  // The next frame on a bigger target: clip and mask gone, the whole target drawn.
  frame.Resize(40, 20, {0, 0, 0, 255});
  raster.Reset();
  EXPECT_EQ(raster.MaskDepth(), 0);
  EXPECT_EQ(raster.CurrentClip().x1, 40);
  EXPECT_EQ(raster.CurrentClip().y1, 20);
  QuadCase all{"", 0, 0, 40, 20, 0, 0, 1, 1, 1, 0, 0, 1, Pixels::None, 1, {}, {}};
  Quad(all, q);
  raster.DrawQuads(q, 4, nullptr);
  EXPECT_EQ(frame.Get(39, 19), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(frame.Get(0, 0), (Rgba8{255, 0, 0, 255}));

  // A mask made on a reused buffer starts empty: only what is drawn into it shows.
  raster.BeginMask();
  Quad(left, q);
  raster.DrawQuads(q, 4, nullptr);
  raster.EndMask();
  raster.PopMask();
  raster.BeginMask();  // reuses that buffer; nothing drawn into it
  raster.EndMask();
  QuadCase blue{"", 0, 0, 40, 20, 0, 0, 1, 1, 0, 0, 1, 1, Pixels::None, 1, {}, {}};
  Quad(blue, q);
  raster.DrawQuads(q, 4, nullptr);
  EXPECT_EQ(frame.Get(2, 2), (Rgba8{255, 0, 0, 255})) << "an old mask's coverage leaked into a new one";
  EXPECT_EQ(frame.Get(30, 2), (Rgba8{255, 0, 0, 255}));
}

// A fill left for later comes out as the fill done at once, whatever is
// drawn over it: an opaque sprite covering the area (the fill is left out),
// one with holes in some rows, strips of the area's width in any order (the
// rows they paint are left out), a sprite over part of it, a colour, a
// sprite inside a smaller view, or nothing at all.
TEST(RasterizerFillLater, GivesThePixelsOfTheFillDoneAtOnce) {
  struct FillCase {
    std::string name;
    engine::RasterClip area;
    std::vector<QuadCase> draws;
    uint64_t takenOver;  // draws that painted pending rows themselves
  };
  const float w = 1;
  auto sprite = [&](float x0, float y0, float x1, float y1, Pixels pixels, float alpha = 1) {
    return QuadCase{"", x0, y0, x1, y1, 0, 0, 1, 1, w, w, w, alpha, pixels, 16, {}, {}};
  };
  const std::vector<FillCase> cases = {
      {"opaque sprite over all of it", {0, 0, kWidth, kHeight}, {sprite(-0.3f, -0.4f, 96.2f, 64.3f, Pixels::Opaque)}, 1},
      {"sprite with holes over all of it", {0, 0, kWidth, kHeight}, {sprite(0, 0, 96, 64, Pixels::Soft)}, 1},
      {"faded opaque sprite over all of it", {0, 0, kWidth, kHeight}, {sprite(0, 0, 96, 64, Pixels::Opaque, 0.5f)}, 1},
      {"strips from the top down", {0, 0, kWidth, kHeight},
       {sprite(0, 0, 96, 20.3f, Pixels::Opaque), sprite(0, 20.3f, 96, 40, Pixels::Opaque),
        sprite(0, 40, 96, 64, Pixels::Opaque)}, 3},
      {"the bottom strip first, then a sprite, then the middle, then the top", {0, 0, kWidth, kHeight},
       {sprite(0, 50, 96, 64, Pixels::Opaque), sprite(30, 10, 60, 40, Pixels::Soft),
        sprite(0, 20, 96, 50, Pixels::Soft), sprite(0, 0, 96, 20, Pixels::Opaque)}, 2},  // the sprite needs rows above it filled
      {"a middle strip", {0, 0, kWidth, kHeight}, {sprite(0, 20, 96, 40, Pixels::Opaque)}, 1},
      {"a sprite below the strip it waits for", {0, 0, kWidth, kHeight},
       {sprite(0, 0, 96, 30, Pixels::Opaque), sprite(10, 5, 50, 25, Pixels::Soft),
        sprite(20, 40, 70, 60, Pixels::Soft)}, 1},
      {"opaque sprite over part of it", {0, 0, kWidth, kHeight}, {sprite(4.5f, 0, 96, 64, Pixels::Opaque)}, 0},
      {"opaque colour strip, then a translucent one", {0, 0, kWidth, kHeight},
       {QuadCase{"", 0, 0, 96, 30, 0, 0, 1, 1, 0.2f, 0.4f, 0.6f, w, Pixels::None, 1, {}, {}},
        QuadCase{"", 0, 30, 96, 64, 0, 0, 1, 1, 0.2f, 0.4f, 0.6f, 0.5f, Pixels::None, 1, {}, {}}}, 0},
      {"opaque sprite over a smaller view", {10, 6, 70, 50},
       {QuadCase{"", 0, 0, 96, 64, 0, 0, 1, 1, w, w, w, w, Pixels::Opaque, 8, {10, 6, 70, 50}, {}}}, 1},
      {"nothing drawn", {10, 6, 70, 50}, {}, 0},
  };
  const uint32_t colour = PixelBuffer::Pack({12, 34, 56, 255});
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer now = Backdrop(), later = Backdrop();
    Rasterizer eager(now), lazy(later);
    for (int y = c.area.y0; y < c.area.y1; ++y) std::fill(now.Row(y) + c.area.x0, now.Row(y) + c.area.x1, colour);
    lazy.FillLater(c.area, colour);
    for (const QuadCase& d : c.draws) {
      PixelBuffer texture = MakeTexture(d.pixels, d.textureSize);
      const PixelBuffer* tex = d.pixels == Pixels::None ? nullptr : &texture;
      RasterVertex q[4];
      Quad(d, q);
      for (Rasterizer* r : {&eager, &lazy}) {
        if (!d.clip.Empty()) r->PushClip(d.clip);
        r->DrawQuads(q, 4, tex);
        if (!d.clip.Empty()) r->PopClip();
      }
    }
    lazy.FinishFill();
    EXPECT_EQ(lazy.FillsAvoided(), c.takenOver);
    EXPECT_EQ(lazy.PixelsShaded(), eager.PixelsShaded());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differing += now.Row(y)[x] != later.Row(y)[x];
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
