#pragma once
// The global texture quality switch: how many halvings the shipped art takes
// when it is loaded. 0 (the default) keeps every picture at full size; 1 uses
// each texture at half its width and height (one mipmap level down), which
// low-memory devices switch on once at start-up. The limit stays in force for
// the rest of the process and applies to textures loaded after it was set.
//
// Loaders of shipped art read it like this:
//
//   auto pixels = ImageCodec::DecodeFile(path, &error);
//   auto texture = std::make_shared<Texture2D>(TextureQuality::ApplyLimit(std::move(*pixels)));
//   float ppu = entry.pixelsPerUnit * TextureQuality::Scale();  // same size in the world
//
// Pictures made at run time (downloads, render targets, glyph pages) are not
// reduced. Thread safe.
#include "engine/Render/PixelBuffer.h"

namespace engine {

class TextureQuality {
 public:
  static constexpr int kMaxMipmapLimit = 3;

  // Halvings applied to loaded textures; clamped to 0..kMaxMipmapLimit.
  static void SetMipmapLimit(int limit);
  static int MipmapLimit();
  // 1 / 2^limit: the factor by which a loaded texture's width, height (and
  // so its pixels-per-unit and nine-slice border) shrink.
  static float Scale();

  // The picture reduced by the current limit (moved through when it is 0).
  static PixelBuffer ApplyLimit(PixelBuffer pixels);
  // The picture halved `levels` times: each halving averages 2x2 blocks
  // (colour weighted by alpha, so transparent pixels do not darken edges);
  // an odd last row or column is folded into its neighbour and a side never
  // goes below 1 pixel.
  static PixelBuffer Reduce(const PixelBuffer& pixels, int levels);
};

}  // namespace engine
