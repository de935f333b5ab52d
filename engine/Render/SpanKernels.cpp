/*
 * Draws rows of pixels, either texels picked by column and tinted or one colour blended over a
 * run, with a scalar, an SSE2 or an AVX2 loop. Best picks a path once for the running CPU, and Of
 * turns a path into its pair of functions. Each wide loop hands the pixels left over at the end of
 * a row to the next narrower one, down to the scalar code. The loops must keep to the same integer
 * sums, or a pixel's colour would depend on the CPU and on its place in the row.
 */
#include "engine/Render/SpanKernels.h"

#include <array>
#include <cstring>
#include <string>

#include "engine/Core/Console.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Needs GCC or Clang as well as x86-64, because the AVX2 code relies on their target attribute and
// CPU check. It is defined as 0 or 1, not left undefined, since Supported also uses it as a value.
#define PD_SPAN_X86 1
#include <immintrin.h>
#else
#define PD_SPAN_X86 0
#endif

namespace engine {
namespace {

// ---- The reference: one pixel at a time --------------------------------

struct TintedTexel {
  uint32_t colour, alpha;
};

// White is a compile-time choice, so an untinted row pays for neither the multiplication nor a
// test at each pixel.
template <bool White>
inline TintedTexel Tint(uint32_t p, const SpanTint& k) {
  if constexpr (White) {
    return {p, p >> 24};
  } else {
    return {k.Colour(p), k.Alpha(p)};
  }
}

// Pixel i takes the texel at columns[i], so the caller's table decides any stretching, repeating
// or mirroring. Every entry must be a valid index into texels. The counts are added to, not reset,
// which lets the SSE2 loop pass in its own for the tail.
template <bool White>
void TexelPixelsScalar(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n, const SpanTint& k,
                       SpanCounts& counts) {
  for (size_t i = 0; i < n; ++i) {
    TintedTexel t = Tint<White>(texels[columns[i]], k);
    // A fully clear texel leaves the destination as it is and is not counted as drawn.
    if (t.alpha == 0) continue;
    ++counts.drawn;
    // Full coverage replaces the pixel without reading it. Opaque pixels are counted in drawn as
    // well.
    if (t.alpha == 255) {
      dst[i] = t.colour | 0xff000000u;
      ++counts.opaque;
    } else {
      dst[i] = SpanKernels::BlendPixel(t.colour, t.alpha, dst[i]);
    }
  }
}

SpanCounts TexelRowScalar(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n,
                          const SpanTint& tint) {
  SpanCounts counts;
  if (tint.White())
    TexelPixelsScalar<true>(dst, texels, columns, n, tint, counts);
  else
    TexelPixelsScalar<false>(dst, texels, columns, n, tint, counts);
  return counts;
}

// The same sums one byte at a time in 16 bits.
void BlendRowScalar(uint32_t* row, size_t n, uint32_t src, uint32_t a) {
  uint32_t s = src | 0xff000000u;
  uint8_t channels[4];
  // Copying the bytes gives the channels the same order in memory as those of the row.
  std::memcpy(channels, &s, 4);
  // Needs a in 0 to 255; a larger value would wrap round in the unsigned 16 bits.
  const auto inv = static_cast<uint16_t>(255 - a);
  uint16_t add[4];
  // The source's share and the rounding term are the same for the whole row, so they are worked
  // out once.
  for (int c = 0; c < 4; ++c) add[c] = static_cast<uint16_t>(channels[c] * a + 128);
  auto* bytes = reinterpret_cast<uint8_t*>(row);
  for (size_t i = 0; i < n; ++i) {
    uint8_t* p = bytes + 4 * i;
    for (int c = 0; c < 4; ++c) {
      auto t = static_cast<uint16_t>(p[c] * inv + add[c]);
      // Divides by 255 to the nearest whole number without a division. Channel 200 at a = 128 over
      // 100 gives t = 25728 + 100 * 127 = 38428, then (38428 + 150) >> 8 = 150.
      p[c] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
    }
  }
}

const SpanKernels kScalar{TexelRowScalar, BlendRowScalar};

#if PD_SPAN_X86

// Set bits of a lane mask (a library call where the CPU's count is not assumed).
constexpr std::array<uint8_t, 256> kBitCounts = [] {
  std::array<uint8_t, 256> counts{};
  // Entry i / 2 is already filled when i is reached. For 13 (binary 1101) the sum is 1 + counts[6]
  // = 1 + 2 = 3. The 256 entries cover the eight-bit masks of the AVX2 loop.
  for (int i = 0; i < 256; ++i) counts[i] = static_cast<uint8_t>((i & 1) + counts[i / 2]);
  return counts;
}();

// ---- SSE2: four pixels at a time ---------------------------------------
// Pixels are widened to 16 bits a channel (two pixels in a register), worked
// on with the reference's sums and narrowed again.

inline __m128i Round16(__m128i t) {
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels' channels (16 bits each) over two destination pixels, the
// source's alpha lanes holding the coverage.
inline __m128i BlendWide(__m128i s, __m128i d) {
  const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  // Copies each pixel's alpha, its fourth lane, into all four of its lanes, so that every channel
  // is multiplied by the coverage.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
  // The alpha lanes are blended as 255, not as the coverage itself, which would count it twice.
  // Coverage 128 over an opaque pixel gives 255 * 128 + 255 * 127 + 128 = 65153, which rounds to
  // 255, so it stays opaque.
  __m128i src = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), _mm_and_si128(alphaLanes, c255));
  // The largest sum is 255 * 255 + 128 = 65153, which fits 16 unsigned bits, so keeping only the
  // low half of each product loses nothing.
  __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a))),
                            c128);
  return Round16(t);
}

template <bool White>
SpanCounts TexelPixelsSse2(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n,
                           const SpanTint& tint) {
  SpanCounts counts;
  const __m128i zero = _mm_setzero_si128();
  // One factor per channel in the pixel's byte order, repeated for the two pixels that a widened
  // register holds.
  const __m128i k = _mm_setr_epi16(static_cast<short>(tint.r), static_cast<short>(tint.g),
                                   static_cast<short>(tint.b), static_cast<short>(tint.a),
                                   static_cast<short>(tint.r), static_cast<short>(tint.g),
                                   static_cast<short>(tint.b), static_cast<short>(tint.a));
  const __m128i opaqueByte = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i full = _mm_set1_epi32(255);
  size_t i = 0;
  // The bound i + 4 <= n keeps loads and stores inside the row; unsigned n - 4 would wrap for
  // short rows.
  for (; i + 4 <= n; i += 4) {
    __m128i p = _mm_setr_epi32(static_cast<int>(texels[columns[i]]), static_cast<int>(texels[columns[i + 1]]),
                               static_cast<int>(texels[columns[i + 2]]), static_cast<int>(texels[columns[i + 3]]));
    __m128i lo, hi;
    if constexpr (White) {
      lo = _mm_unpacklo_epi8(p, zero);
      hi = _mm_unpackhi_epi8(p, zero);
    } else {
      // A factor of 256 leaves a channel unchanged and 128 halves it: 200 * 128 >> 8 = 100. The
      // product must fit 16 bits, which holds for factors up to 257.
      lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), k), 8);
      hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), k), 8);
      // Packed again because the tests below and the opaque store need the tinted pixels, whose
      // alpha may differ from the texels'.
      p = _mm_packus_epi16(lo, hi);
    }
    __m128i a = _mm_srli_epi32(p, 24);
    // One bit per pixel: the comparison fills a matching lane with ones and movemask collects the
    // top bits.
    int clear = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, zero)));
    int opaque = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, full)));
    counts.drawn += 4u - kBitCounts[clear];
    counts.opaque += kBitCounts[opaque];
    if (clear == 0xf) continue;
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    if (opaque == 0xf) {
      _mm_storeu_si128(out, _mm_or_si128(p, opaqueByte));
      continue;
    }
    // Clear and opaque pixels in a mixed group need no special case. With alpha 0 the sum is d *
    // 255 + 128, which rounds back to d, and with alpha 255 it gives the source channel.
    __m128i d = _mm_loadu_si128(out);
    __m128i rlo = BlendWide(lo, _mm_unpacklo_epi8(d, zero));
    __m128i rhi = BlendWide(hi, _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(out, _mm_packus_epi16(rlo, rhi));
  }
  // Up to three pixels are left. Both dst and columns move on by i, while texels stays put because
  // the columns index it from its start.
  TexelPixelsScalar<White>(dst + i, texels, columns + i, n - i, tint, counts);
  return counts;
}

SpanCounts TexelRowSse2(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n,
                        const SpanTint& tint) {
  return tint.White() ? TexelPixelsSse2<true>(dst, texels, columns, n, tint)
                      : TexelPixelsSse2<false>(dst, texels, columns, n, tint);
}

void BlendRowSse2(uint32_t* row, size_t n, uint32_t src, uint32_t a) {
  uint32_t s = src | 0xff000000u;
  // Values above 32767 turn negative as a short but keep their bits, and the 16-bit additions and
  // the unsigned shifts work on those bits.
  auto add = [&](int c) { return static_cast<short>(((s >> (8 * c)) & 0xff) * a + 128); };
  const __m128i plus = _mm_setr_epi16(add(0), add(1), add(2), add(3), add(0), add(1), add(2), add(3));
  const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i zero = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    auto* out = reinterpret_cast<__m128i*>(row + i);
    __m128i d = _mm_loadu_si128(out);
    __m128i lo = Round16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv), plus));
    __m128i hi = Round16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv), plus));
    _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
  }
  BlendRowScalar(row + i, n - i, src, a);
}

const SpanKernels kSse2{TexelRowSse2, BlendRowSse2};

// ---- AVX2: eight pixels at a time ---------------------------------------
// Widening and narrowing work within each 128-bit half, so pixels come back
// where they were.

#define PD_AVX2 __attribute__((target("avx2")))

// The attribute lets the compiler emit AVX2 for this function even if the rest of the build does
// not assume it. Code marked so may run only after Supported has confirmed the CPU.
PD_AVX2 inline __m256i Round16Avx2(__m256i t) {
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

PD_AVX2 inline __m256i BlendWideAvx2(__m256i s, __m256i d) {
  const __m256i c255 = _mm256_set1_epi16(255), c128 = _mm256_set1_epi16(128);
  const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
  __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
  // Does in one step what the SSE2 version builds from and, andnot and or, as SSE2 has no such
  // blend instruction.
  __m256i src = _mm256_blendv_epi8(s, c255, alphaLanes);
  __m256i t = _mm256_add_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(src, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(c255, a))), c128);
  return Round16Avx2(t);
}

template <bool White>
PD_AVX2 SpanCounts TexelPixelsAvx2(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n,
                                   const SpanTint& tint) {
  SpanCounts counts;
  const __m256i zero = _mm256_setzero_si256();
  const auto r = static_cast<short>(tint.r), g = static_cast<short>(tint.g), b = static_cast<short>(tint.b),
             al = static_cast<short>(tint.a);
  const __m256i k = _mm256_setr_epi16(r, g, b, al, r, g, b, al, r, g, b, al, r, g, b, al);
  const __m256i opaqueByte = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i full = _mm256_set1_epi32(255);
  const auto* base = reinterpret_cast<const int*>(texels);
  size_t i = 0;
  // A row of 15 pixels takes one round here, one of four in the SSE2 loop and three single pixels.
  for (; i + 8 <= n; i += 8) {
    // Loaded one by one: the gather instruction is slower on many CPUs.
    const int* c = columns + i;
    __m256i p = _mm256_setr_epi32(base[c[0]], base[c[1]], base[c[2]], base[c[3]], base[c[4]], base[c[5]],
                                  base[c[6]], base[c[7]]);
    __m256i lo, hi;
    if constexpr (White) {
      lo = _mm256_unpacklo_epi8(p, zero);
      hi = _mm256_unpackhi_epi8(p, zero);
    } else {
      lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), k), 8);
      hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), k), 8);
      p = _mm256_packus_epi16(lo, hi);
    }
    __m256i a = _mm256_srli_epi32(p, 24);
    int clear = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, zero)));
    int opaque = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, full)));
    counts.drawn += 8u - kBitCounts[clear];
    counts.opaque += kBitCounts[opaque];
    if (clear == 0xff) continue;
    auto* out = reinterpret_cast<__m256i*>(dst + i);
    if (opaque == 0xff) {
      _mm256_storeu_si256(out, _mm256_or_si256(p, opaqueByte));
      continue;
    }
    __m256i d = _mm256_loadu_si256(out);
    __m256i rlo = BlendWideAvx2(lo, _mm256_unpacklo_epi8(d, zero));
    __m256i rhi = BlendWideAvx2(hi, _mm256_unpackhi_epi8(d, zero));
    _mm256_storeu_si256(out, _mm256_packus_epi16(rlo, rhi));
  }
  // The last few pixels four at a time, then one by one.
  SpanCounts rest = TexelPixelsSse2<White>(dst + i, texels, columns + i, n - i, tint);
  counts.drawn += rest.drawn;
  counts.opaque += rest.opaque;
  return counts;
}

PD_AVX2 SpanCounts TexelRowAvx2(uint32_t* dst, const uint32_t* texels, const int* columns, size_t n,
                                const SpanTint& tint) {
  return tint.White() ? TexelPixelsAvx2<true>(dst, texels, columns, n, tint)
                      : TexelPixelsAvx2<false>(dst, texels, columns, n, tint);
}

PD_AVX2 void BlendRowAvx2(uint32_t* row, size_t n, uint32_t src, uint32_t a) {
  uint32_t s = src | 0xff000000u;
  auto add = [&](int c) { return static_cast<short>(((s >> (8 * c)) & 0xff) * a + 128); };
  const short p0 = add(0), p1 = add(1), p2 = add(2), p3 = add(3);
  const __m256i plus = _mm256_setr_epi16(p0, p1, p2, p3, p0, p1, p2, p3, p0, p1, p2, p3, p0, p1, p2, p3);
  // Coverage is constant along the row, so unlike the texel loop this one has no masks to test.
  const __m256i inv = _mm256_set1_epi16(static_cast<short>(255 - a));
  const __m256i zero = _mm256_setzero_si256();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    auto* out = reinterpret_cast<__m256i*>(row + i);
    __m256i d = _mm256_loadu_si256(out);
    __m256i lo = Round16Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inv), plus));
    __m256i hi = Round16Avx2(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inv), plus));
    _mm256_storeu_si256(out, _mm256_packus_epi16(lo, hi));
  }
  BlendRowSse2(row + i, n - i, src, a);
}

const SpanKernels kAvx2{TexelRowAvx2, BlendRowAvx2};

#endif  // PD_SPAN_X86

}  // namespace

bool SpanKernels::Supported(SpanPath path) {
  switch (path) {
    case SpanPath::Scalar:
      return true;
    case SpanPath::Sse2:
      // SSE2 belongs to every x86-64 CPU, so the build alone settles it; AVX2 has to be asked of
      // the CPU at run time.
      return PD_SPAN_X86 != 0;
    case SpanPath::Avx2:
#if PD_SPAN_X86
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
  }
  return false;
}

SpanPath SpanKernels::Best() {
  // A static local is initialised once, even with several threads calling, so the choice and its
  // log line happen a single time.
  static const SpanPath best = [] {
    SpanPath path = Supported(SpanPath::Avx2) ? SpanPath::Avx2
                    : Supported(SpanPath::Sse2) ? SpanPath::Sse2
                                                : SpanPath::Scalar;
    Console::Log(std::string("Pixel rows are drawn with the ") + Name(path) + " loop");
    return path;
  }();
  return best;
}

// A path that cannot run here falls back to the scalar loops: AVX2 on a CPU without it gives
// kScalar, not kSse2. The reference is to a constant that lasts as long as the program.
const SpanKernels& SpanKernels::Of(SpanPath path) {
#if PD_SPAN_X86
  if (path == SpanPath::Avx2 && Supported(path)) return kAvx2;
  if (path == SpanPath::Sse2) return kSse2;
#endif
  (void)path;
  return kScalar;
}

// Names the path it is given, even where Of would fall back to another.
const char* SpanKernels::Name(SpanPath path) {
  switch (path) {
    case SpanPath::Scalar:
      return "scalar";
    case SpanPath::Sse2:
      return "SSE2";
    case SpanPath::Avx2:
      return "AVX2";
  }
  return "scalar";
}

}  // namespace engine
