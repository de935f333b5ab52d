/*
 * Holds the vector span kernels to the scalar ones byte for byte, with no tolerance. One test
 * calls the row functions directly on random rows; another draws whole sprites through the
 * rasteriser once per path and compares the frames. Both start the compared runs from identical
 * pixels, so a difference can come only from the path. The last test covers which path a
 * rasteriser ends up using.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Render/PixelBuffer.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/SpanKernels.h"

namespace {

using engine::PixelBuffer;
using engine::RasterVertex;
using engine::Rasterizer;
using engine::SpanKernels;
using engine::SpanPath;

const SpanPath kVectorPaths[] = {SpanPath::Sse2, SpanPath::Avx2};

uint32_t Texel(std::mt19937& rng, int alphaKind) {
  uint32_t rgb = rng() & 0x00ffffffu;
  uint32_t a = 0;
  switch (alphaKind) {
    case 0: a = 255; break;                       // opaque art
    case 1: a = (rng() & 1) ? 255 : 0; break;     // cut-out art
    case 2: a = rng() & 0xff; break;              // soft edges and glyphs
    default: a = (rng() % 3 == 0) ? 0 : 255;      // mostly holes
  }
  // Alpha sits in the top byte. The colour bits stay random even where alpha is 0, so a kernel
  // that lets a fully transparent texel's colour through would change the destination.
  return rgb | (a << 24);
}

// The row loops on their own: every length up to a few vectors (so every
// tail), every kind of coverage, tints from none to nearly nothing, columns
// in order, repeated and jumping about, over a destination of every byte.
TEST(SpanKernels, VectorPathsDrawTheScalarPathsBytesOnEveryRow) {
  // A fixed seed makes a failing row come back on each run.
  std::mt19937 rng(60);
  const engine::SpanTint tints[] = {{}, {256, 256, 256, 128}, {205, 128, 179, 154}, {1, 255, 0, 3}, {0, 0, 0, 256}};
  const SpanKernels& reference = SpanKernels::Of(SpanPath::Scalar);
  int compared = 0;
  for (SpanPath path : kVectorPaths) {
    // An unsupported path is passed over; if none is supported, the comparison count stays 0 and
    // the test reports a skip instead of a pass.
    if (!SpanKernels::Supported(path)) continue;
    const SpanKernels& kernels = SpanKernels::Of(path);
    SCOPED_TRACE(SpanKernels::Name(path));
    for (int alphaKind = 0; alphaKind < 4; ++alphaKind)
      for (const engine::SpanTint& tint : tints)
        for (size_t n = 0; n <= 37; ++n) {
          std::vector<uint32_t> texels(19);
          for (uint32_t& t : texels) t = Texel(rng, alphaKind);
          std::vector<int> columns(n);
          // Lengths divisible by 3 pick columns at random. The others advance by 7/5 rounded down,
          // giving 0, 1, 2, 4, 5, 7 and so on, and wrap round after the 19 texels, which repeats
          // columns in long rows.
          for (size_t i = 0; i < n; ++i)
            columns[i] = static_cast<int>(n % 3 == 0 ? rng() % texels.size() : (i * 7 / 5) % texels.size());
          std::vector<uint32_t> want(n), got;
          for (uint32_t& d : want) d = rng();
          // Both kernels blend over the same destination, so the copy has to be taken before
          // either one runs.
          got = want;
          engine::SpanCounts a = reference.texelRow(want.data(), texels.data(), columns.data(), n, tint);
          engine::SpanCounts b = kernels.texelRow(got.data(), texels.data(), columns.data(), n, tint);
          ASSERT_EQ(got, want) << "alpha kind " << alphaKind << ", " << n << " pixels, tint " << tint.r;
          // The counts are part of the contract too: a kernel may not draw the right pixels and
          // report other totals.
          ASSERT_EQ(b.drawn, a.drawn);
          ASSERT_EQ(b.opaque, a.opaque);
          ++compared;
        }
    // One colour over a row: every coverage over destinations of every byte.
    for (uint32_t alpha = 1; alpha < 255; alpha += 3) {
      // Lengths run from 5 to 33 and change with the coverage, so whole vectors and leftovers both
      // occur. Coverage runs from 1 to 253 in threes, leaving out the two ends, 0 and 255.
      size_t n = 5 + alpha % 29;
      std::vector<uint32_t> want(n), got;
      for (uint32_t& d : want) d = rng();
      got = want;
      uint32_t src = rng();
      reference.blendRow(want.data(), n, src, alpha);
      kernels.blendRow(got.data(), n, src, alpha);
      ASSERT_EQ(got, want) << "coverage " << alpha;
    }
  }
  if (compared == 0) GTEST_SKIP() << "this CPU has no vector path";
}

// Whole draws through the rasteriser with each path: sprites of every kind
// of coverage shrunk, one to one and stretched, tinted and faded, cut by
// clips and the screen's edge, at sub-pixel positions.
struct SpriteCase {
  std::string name;
  // Opposite corners of the destination in pixels. They may be fractional, lie outside the frame,
  // or be swapped to mirror the sprite.
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  float r, g, b, a;
  int alphaKind, size;
  // An empty clip means that none is pushed.
  engine::RasterClip clip;
};

// The seed depends on the arguments alone, so each path samples an identical texture for a given
// case.
PixelBuffer Sprite(int alphaKind, int size) {
  std::mt19937 rng(static_cast<unsigned>(alphaKind * 97 + size));
  PixelBuffer t(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t.Row(y)[x] = Texel(rng, alphaKind);
  return t;
}

// Returns the finished frame and writes the shaded pixel total of both draws through the pointer,
// which must not be null. The background is reseeded on each call, so all paths blend over the
// same pixels. A width of 131 is no multiple of 4 or 8, so full-width rows leave a remainder after
// whole vectors.
PixelBuffer Draw(const SpriteCase& c, SpanPath path, uint64_t* shaded) {
  PixelBuffer frame(131, 77);
  std::mt19937 rng(7);
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) frame.Row(y)[x] = rng();
  PixelBuffer texture = Sprite(c.alphaKind, c.size);
  Rasterizer raster(frame);
  raster.SetSpanPath(path);
  if (!c.clip.Empty()) raster.PushClip(c.clip);
  // The corners go round the rectangle, and the texture coordinates follow the same order. Listing
  // them in another order would twist the quad or its image.
  float xs[4] = {c.x0, c.x1, c.x1, c.x0}, ys[4] = {c.y0, c.y0, c.y1, c.y1};
  float us[4] = {c.u0, c.u1, c.u1, c.u0}, vs[4] = {c.v0, c.v0, c.v1, c.v1};
  RasterVertex q[4];
  for (int i = 0; i < 4; ++i) q[i] = {xs[i], ys[i], us[i], vs[i], c.r, c.g, c.b, c.a, 0, 0};
  raster.DrawQuads(q, 4, &texture);
  // A translucent colour over it all: the one-colour rows.
  RasterVertex dim[4];
  // Shifted 3 right and 2 up, so this quad's edges do not coincide with the sprite's. Half the
  // case's alpha keeps it translucent: 1 becomes 0.5 and 0.01 becomes 0.005.
  for (int i = 0; i < 4; ++i) dim[i] = {xs[i] + 3, ys[i] - 2, 0, 0, 0.1f, 0.7f, 0.4f, c.a * 0.5f, 0, 0};
  raster.DrawQuads(dim, 4, nullptr);
  *shaded = raster.PixelsShaded();
  return frame;
}

TEST(SpanKernels, EveryPathDrawsTheSameSprites) {
  const float w = 1;
  // The scale follows from texture size and rectangle: 64 texels over 64 pixels is one to one, 97
  // over about 31 shrinks, and the middle fifth of 20 texels, 4 of them, over 131 pixels gives
  // runs of about 33.
  const std::vector<SpriteCase> cases = {
      {"opaque one to one", 8, 4, 72, 68, 0, 0, 1, 1, w, w, w, w, 0, 64, {}},
      {"cut-out stretched at a sub-pixel position", 3.3f, 2.7f, 120.6f, 70.1f, 0, 0, 1, 1, w, w, w, w, 1, 13, {}},
      {"soft shrunk", 10.49f, 5.51f, 41.2f, 30.8f, 0, 0, 1, 1, w, w, w, w, 2, 97, {}},
      {"soft tinted and faded", -7.25f, -3.75f, 99.5f, 60.25f, 0, 0, 1, 1, 0.8f, 0.5f, 0.7f, 0.6f, 2, 40, {}},
      {"mostly holes, tinted", 1.5f, 1.5f, 130.5f, 76.5f, 0, 0, 1, 1, 0.3f, 1, 0.9f, 1, 3, 23, {}},
      {"opaque faded", 20.1f, 10.9f, 90.7f, 66.3f, 0, 0, 1, 1, w, w, w, 0.35f, 0, 31, {}},
      {"a slice magnified into long runs", 0, 0, 131, 77, 0.4f, 0.4f, 0.6f, 0.6f, w, w, w, w, 2, 20, {}},
      {"mirrored inside a clip", 110.2f, 70.6f, 12.8f, 3.4f, 0, 0, 1, 1, w, 0.9f, w, 0.95f, 2, 33, {17, 9, 101, 63}},
      {"cut by the right and bottom edges", 60.6f, 40.3f, 171.4f, 99.9f, 0, 0, 1, 1, w, w, w, w, 1, 50, {}},
      {"upside down, nearly invisible", 5, 5, 125, 72, 0, 1, 1, 0, w, w, w, 0.01f, 2, 16, {}},
  };
  for (const SpriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    uint64_t referenceShaded = 0;
    const PixelBuffer reference = Draw(c, SpanPath::Scalar, &referenceShaded);
    for (SpanPath path : kVectorPaths) {
      if (!SpanKernels::Supported(path)) continue;
      SCOPED_TRACE(SpanKernels::Name(path));
      uint64_t shaded = 0;
      const PixelBuffer frame = Draw(c, path, &shaded);
      // Counting the differing pixels gives a failure one short number instead of a dump of two
      // frames.
      int differing = 0;
      for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) differing += frame.Row(y)[x] != reference.Row(y)[x];
      EXPECT_EQ(differing, 0);
      // Equal pictures are not enough: a path could shade extra pixels that leave no visible
      // trace.
      EXPECT_EQ(shaded, referenceShaded);
    }
  }
}

TEST(SpanKernels, AnUnsupportedPathFallsBackToTheScalarOne) {
  PixelBuffer frame(4, 4);
  Rasterizer raster(frame);
  EXPECT_TRUE(SpanKernels::Supported(raster.GetSpanPath()));
  // A new rasteriser starts on the best path this CPU supports, without being told.
  EXPECT_EQ(raster.GetSpanPath(), SpanKernels::Best());
  raster.SetSpanPath(SpanPath::Avx2);
  // The getter reports the path in use, not the one requested. Without AVX2 the result is the
  // scalar path, even on a CPU that has SSE2.
  EXPECT_EQ(raster.GetSpanPath(), SpanKernels::Supported(SpanPath::Avx2) ? SpanPath::Avx2 : SpanPath::Scalar);
  raster.SetSpanPath(SpanPath::Scalar);
  EXPECT_EQ(raster.GetSpanPath(), SpanPath::Scalar);
}

}  // namespace
