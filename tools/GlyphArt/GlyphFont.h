#pragma once
// The colour emoji font, drawn through SDL_ttf at the one size its colour
// bitmaps come in: size 109 gives glyphs of 136 x 128 pixels.
#include <memory>
#include <optional>
#include <string>

#include "engine/Render/PixelBuffer.h"

struct _TTF_Font;

namespace tools {

class GlyphFont {
 public:
  static constexpr int kPointSize = 109;
  // A sequence wider than this draws as more than one glyph.
  static constexpr int kGlyphWidth = 136;

  // Null with the reason when the file cannot be opened as a font.
  static std::unique_ptr<GlyphFont> Open(const std::string& file, std::string& error);
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  // The glyph (or sequence, such as a person with a skin tone or a
  // profession) with premultiplied alpha, or nothing with the reason: a code
  // point the font lacks, a sequence that draws as several glyphs, or a glyph
  // that draws nothing.
  std::optional<engine::PixelBuffer> Draw(const std::u32string& glyph, std::string& error) const;

 private:
  GlyphFont() = default;
  _TTF_Font* _font = nullptr;
};

}  // namespace tools
