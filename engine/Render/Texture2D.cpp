/*
 * Swaps in decoded pixels and gives bottom-up access to single ones; a successful decode raises
 * the version itself, while SetPixel leaves it alone, so a batch of writes ends with Apply().
 */
#include "engine/Render/Texture2D.h"

namespace engine {

Texture2D::Texture2D(int width, int height) : _pixels(width, height) {}
Texture2D::Texture2D(PixelBuffer pixels) : _pixels(std::move(pixels)) {}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  auto decoded = ImageCodec::Decode(bytes);
  if (!decoded) return false;
  _pixels = std::move(*decoded);
  ++_version;
  return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, const ImageCodec::SizeCheck& limits) {
  auto decoded = ImageCodec::DecodeWithLimits(bytes, limits);
  if (!decoded) return false;
  _pixels = std::move(*decoded);
  ++_version;
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  // Row 0 of the buffer is the top one, so y is mirrored: in a texture 4 high, y = 0 reads row 3.
  Rgba8 p = _pixels.Get(x, _pixels.Height() - 1 - y);
  return Color::FromBytes(p.r, p.g, p.b, p.a);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  _pixels.Set(x, _pixels.Height() - 1 - y,
              {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)});
}

}  // namespace engine
