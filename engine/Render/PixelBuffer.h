#pragma once
// A CPU image of 32-bit pixels, bytes R, G, B, A in memory (SDL's RGBA32).
// Textures, glyph pages and the frame buffer of the renderer are pixel buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Rgba8 fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width <= 0 || _height <= 0; }

  void Resize(int width, int height, Rgba8 fill = {});
  void Fill(Rgba8 colour);

  // Out-of-range reads give a transparent pixel; out-of-range writes are ignored.
  Rgba8 Get(int x, int y) const;
  void Set(int x, int y, Rgba8 colour);

  uint32_t* Data() { return _pixels.data(); }
  const uint32_t* Data() const { return _pixels.data(); }
  uint32_t* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * _width; }
  const uint32_t* Row(int y) const { return _pixels.data() + static_cast<size_t>(y) * _width; }

  static uint32_t Pack(Rgba8 c) {
    return static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) |
           (static_cast<uint32_t>(c.b) << 16) | (static_cast<uint32_t>(c.a) << 24);
  }
  static Rgba8 Unpack(uint32_t p) {
    return {static_cast<uint8_t>(p & 0xff), static_cast<uint8_t>((p >> 8) & 0xff),
            static_cast<uint8_t>((p >> 16) & 0xff), static_cast<uint8_t>(p >> 24)};
  }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
};

}  // namespace engine
