#pragma once
// The glyph art list (data/Art/Glyphs.txt): the sprites of Sprites.txt that
// are drawn from the colour emoji font at build time. One line a sprite,
// words separated by spaces; "#" starts a comment line:
//
//   Sprites/Food/FastFoodSalad     🥗
//   Sprites/Tools/FastFoodPlate    🍽️   badge:#E9EEF2
//   Sprites/DoubleCoinsView/step1_locked  1️⃣  circle:#F5C542  grey
//
//   name        a sprite that Sprites.txt declares; its size and pivot come from there
//   glyph       the emoji typed as itself, or its code points: U+1F9D1+U+200D+U+1F373
//   background  - (none), tile:#RRGGBB, circle:#RRGGBB or badge:#RRGGBB
//   tint        - (none), grey (the whole picture, for locked states), or #RRGGBB
//               (the glyph's colours multiplied by it)
// Background and tint may be left off.
#include <string>
#include <vector>

#include "GlyphArtLine.h"
#include "GlyphArtProblem.h"

namespace tools {

class GlyphArtList {
 public:
  // Lines that cannot be read, and a sprite given a second line, are added
  // to `problems` (named by `file`) and left out.
  static GlyphArtList Parse(const std::string& text, const std::string& file,
                            std::vector<GlyphArtProblem>& problems);

  const std::vector<GlyphArtLine>& Lines() const { return _lines; }

  // The code points as U+ text ("U+1F9D1+U+200D+U+1F373"), for messages.
  static std::string CodePointsText(const std::u32string& glyph);

 private:
  std::vector<GlyphArtLine> _lines;
};

}  // namespace tools
