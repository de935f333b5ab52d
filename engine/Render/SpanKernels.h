#pragma once
// The rasteriser's inner loops over one row of pixels, in three versions that
// give the same bytes: plain C++ (the reference, and what runs on CPUs other
// than x86-64), SSE2 (every x86-64 has it) and AVX2 (picked at run time where
// the CPU has it). Every pixel is drawn with one formula, source over
// destination with coverage a (0..255):
//   (s * a + d * (255 - a) + 128), rounded by (t + (t >> 8)) >> 8,
// the alpha channel with a source of 255. At a = 0 it gives the destination
// and at a = 255 the source exactly, so the vector versions blend every pixel
// alike and skip groups of pixels that are all opaque or all clear.
//
//   const engine::SpanKernels& k = engine::SpanKernels::Of(engine::SpanKernels::Best());
//   engine::SpanCounts c = k.texelRow(dst, texels, columns, n, tint);
#include <cstddef>
#include <cstdint>

namespace engine {

enum class SpanPath : uint8_t { Scalar, Sse2, Avx2 };

// A colour multiplier in 1/256ths per channel (256: the channel as it is).
struct SpanTint {
  uint32_t r = 256, g = 256, b = 256, a = 256;
  bool White() const { return r == 256 && g == 256 && b == 256 && a == 256; }
  // A texel's colour (alpha byte 0) and coverage under the tint.
  uint32_t Colour(uint32_t p) const {
    return (((p & 0xff) * r) >> 8) | ((((p >> 8) & 0xff) * g) >> 8 << 8) | ((((p >> 16) & 0xff) * b) >> 8 << 16);
  }
  uint32_t Alpha(uint32_t p) const { return ((p >> 24) * a) >> 8; }
};

// Pixels of a row drawn (coverage above 0) and drawn opaque (coverage 255).
struct SpanCounts {
  size_t drawn = 0, opaque = 0;
};

struct SpanKernels {
  // dst[i] = texels[columns[i]] under the tint, over dst[i], for i < n.
  SpanCounts (*texelRow)(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n,
                         const SpanTint& tint);
  // dst[i] = src (its alpha byte ignored) with coverage alpha (1..254) over dst[i].
  void (*blendRow)(uint32_t* dst, size_t n, uint32_t src, uint32_t alpha);

  // Whether this CPU runs that path.
  static bool Supported(SpanPath path);
  // The fastest path this CPU runs; the choice is logged the first time.
  static SpanPath Best();
  // The kernels of a supported path (the scalar ones for any other).
  static const SpanKernels& Of(SpanPath path);
  static const char* Name(SpanPath path);

  // One pixel by the formula: src (alpha byte ignored) with coverage a over
  // dst. Two channels at a time, each in 16 bits of a word.
  static uint32_t BlendPixel(uint32_t src, uint32_t a, uint32_t dst) {
    uint32_t inv = 255 - a;
    uint32_t s = src | 0xff000000u;
    uint32_t rb = (s & 0x00ff00ffu) * a + (dst & 0x00ff00ffu) * inv + 0x00800080u;
    uint32_t ag = ((s >> 8) & 0x00ff00ffu) * a + ((dst >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
  }
};

}  // namespace engine
