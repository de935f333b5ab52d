#pragma once
// Paints a sprite's picture from a glyph: the glyph's drawn part scaled to
// fit the sprite's declared size (keeping its shape), placed by the sprite's
// pivot, over the line's background shape, with its tint. Pure arithmetic on
// the pixels, so the same inputs always give the same picture.
#include "GlyphArtLine.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/PixelBuffer.h"

namespace tools {

class GlyphPainter {
 public:
  // The share of the sprite's smaller side the glyph may take: alone, on a
  // tile, on a circle or badge.
  static constexpr float kAloneFill = 0.94f;
  static constexpr float kTileFill = 0.74f;
  static constexpr float kDiscFill = 0.64f;

  // `glyph` has premultiplied alpha (GlyphFont::Draw); the result has
  // straight alpha, ready for PNG.
  static engine::PixelBuffer Paint(const engine::PixelBuffer& glyph, int width, int height,
                                   engine::Vector2 pivot, const GlyphArtLine& line);
};

}  // namespace tools
