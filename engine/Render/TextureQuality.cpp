/*
 * Keeps one process-wide number of halvings and shrinks pictures by it, one averaging pass per
 * level. ApplyLimit and Scale each read that number on their own, so it must not change between
 * the two calls for a picture and its scale to agree. With a limit of 2, a 256x128 picture becomes
 * 64x32 and the scale is 0.25.
 */
#include "engine/Render/TextureQuality.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace engine {

namespace {

std::atomic<int> gMipmapLimit{0};

PixelBuffer Halve(const PixelBuffer& source) {
  const int width = source.Width();
  const int height = source.Height();
  const int outWidth = std::max(1, width / 2);
  const int outHeight = std::max(1, height / 2);
  PixelBuffer out(outWidth, outHeight);
  for (int y = 0; y < outHeight; ++y) {
    // Source rows [y0, y1): two rows, three for the last one of an odd height.
    const int y0 = static_cast<int>(static_cast<int64_t>(y) * height / outHeight);
    // Height 5 gives two output rows, covering source rows 0-1 and 2-4; a height of 1 still covers
    // its one row.
    const int y1 = static_cast<int>(static_cast<int64_t>(y + 1) * height / outHeight);
    for (int x = 0; x < outWidth; ++x) {
      const int x0 = static_cast<int>(static_cast<int64_t>(x) * width / outWidth);
      const int x1 = static_cast<int>(static_cast<int64_t>(x + 1) * width / outWidth);
      uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
      for (int sy = y0; sy < y1; ++sy) {
        const uint32_t* row = source.Row(sy);
        for (int sx = x0; sx < x1; ++sx) {
          Rgba8 p = PixelBuffer::Unpack(row[sx]);
          r += static_cast<uint64_t>(p.r) * p.a;
          g += static_cast<uint64_t>(p.g) * p.a;
          b += static_cast<uint64_t>(p.b) * p.a;
          a += p.a;
          ++count;
        }
      }
      Rgba8 result;
      // One opaque white pixel among three clear ones keeps red at 255, with alpha (255 + 2) / 4 =
      // 64. With no alpha at all there is no weight to divide by.
      if (a > 0) {
        result.r = static_cast<uint8_t>((r + a / 2) / a);
        result.g = static_cast<uint8_t>((g + a / 2) / a);
        result.b = static_cast<uint8_t>((b + a / 2) / a);
      }
      result.a = static_cast<uint8_t>((a + count / 2) / count);
      out.Row(y)[x] = PixelBuffer::Pack(result);
    }
  }
  return out;
}

}  // namespace

void TextureQuality::SetMipmapLimit(int limit) {
  gMipmapLimit.store(std::clamp(limit, 0, kMaxMipmapLimit));
}

int TextureQuality::MipmapLimit() {
  return gMipmapLimit.load();
}

float TextureQuality::Scale() {
  return 1.0f / static_cast<float>(1 << MipmapLimit());
}

PixelBuffer TextureQuality::ApplyLimit(PixelBuffer pixels) {
  const int limit = MipmapLimit();
  if (limit == 0) return pixels;
  return Reduce(pixels, limit);
}

PixelBuffer TextureQuality::Reduce(const PixelBuffer& pixels, int levels) {
  // An empty picture must stop here: Halve would find no source pixels and divide by a count of
  // zero.
  if (pixels.Empty() || levels <= 0) return pixels;
  PixelBuffer current = Halve(pixels);
  for (int i = 1; i < levels; ++i) current = Halve(current);
  return current;
}

}  // namespace engine
