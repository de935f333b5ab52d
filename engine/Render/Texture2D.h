#pragma once
// A texture: pixels kept readable in memory (the software renderer samples
// them directly).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Resources/Asset.h"

namespace engine {

class Texture2D : public Asset {
 public:
  Texture2D(int width, int height);
  explicit Texture2D(PixelBuffer pixels);

  int Width() const { return _pixels.Width(); }
  int Height() const { return _pixels.Height(); }
  const PixelBuffer& Pixels() const { return _pixels; }
  PixelBuffer& Pixels() { return _pixels; }

  // Decodes PNG or JPEG into this texture, taking the picture's size. False
  // (texture unchanged) for bytes that are not a readable picture. The limits
  // form refuses a picture whose header size fails the check before decoding.
  bool LoadImage(const std::vector<uint8_t>& bytes);
  bool LoadImage(const std::vector<uint8_t>& bytes, const ImageCodec::SizeCheck& limits);
  std::vector<uint8_t> EncodeToPNG() const { return ImageCodec::EncodePng(_pixels); }

  // y counts from the bottom row, as texture coordinates do.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Marks the pixels changed (caches built from them refresh).
  void Apply() { ++_version; }
  uint64_t Version() const { return _version; }

 private:
  PixelBuffer _pixels;
  uint64_t _version = 1;
};

}  // namespace engine
