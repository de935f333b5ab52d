#pragma once
// One line of the glyph art list: which emoji draws a sprite, over which
// background, with which tint.
#include <string>

#include "engine/Render/PixelBuffer.h"

namespace tools {

enum class GlyphBackground {
  None,
  Tile,    // a rounded square filling the sprite, with a darker rim
  Circle,  // a plain disc
  Badge,   // a disc with a darker rim
};

enum class GlyphTint {
  None,
  Grey,    // the whole picture greyed (locked states)
  Colour,  // the glyph's colours multiplied by the tint colour
};

struct GlyphArtLine {
  int line = 0;  // 1-based line of the art list
  std::string name;
  std::u32string glyph;  // the code points, joiners and selectors included
  GlyphBackground background = GlyphBackground::None;
  engine::Rgba8 backgroundColour{0, 0, 0, 255};
  GlyphTint tint = GlyphTint::None;
  engine::Rgba8 tintColour{255, 255, 255, 255};
};

}  // namespace tools
