/*
 * Stores the image as one packed 32-bit value per pixel, row after row from y = 0, and checks the
 * bounds on each single-pixel access.
 */
#include "engine/Render/PixelBuffer.h"

#include <algorithm>

namespace engine {

PixelBuffer::PixelBuffer(int width, int height, Rgba8 fill) {
  Resize(width, height, fill);
}

void PixelBuffer::Resize(int width, int height, Rgba8 fill) {
  _width = std::max(0, width);
  _height = std::max(0, height);
  // Negative sizes became 0 above, so the vector holds exactly width x height pixels.
  _pixels.assign(static_cast<size_t>(_width) * _height, Pack(fill));
}

void PixelBuffer::Fill(Rgba8 colour) {
  std::fill(_pixels.begin(), _pixels.end(), Pack(colour));
}

Rgba8 PixelBuffer::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  return Unpack(_pixels[static_cast<size_t>(y) * _width + x]);
}

void PixelBuffer::Set(int x, int y, Rgba8 colour) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<size_t>(y) * _width + x] = Pack(colour);
}

}  // namespace engine
