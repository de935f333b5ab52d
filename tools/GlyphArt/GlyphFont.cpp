/*
 * Opens the font and turns one emoji or emoji sequence into a pixel buffer. Draw refuses missing
 * code points first, then renders the sequence as one text and judges the result by its width and
 * its coverage. Each GlyphFont holds one start of the font library, taken in Open and given back
 * in the destructor.
 */
#include "GlyphFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "GlyphArtList.h"
#include "engine/Render/RichTextParser.h"

namespace tools {
namespace {

// Code points that join or select glyphs rather than being drawn on their own.
bool IsJoinerOrSelector(char32_t cp) {
  // The zero width joiner, the text and emoji variation selectors, and the tag characters used in
  // flag sequences.
  return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || (cp >= 0xE0020 && cp <= 0xE007F);
}

}  // namespace

std::unique_ptr<GlyphFont> GlyphFont::Open(const std::string& file, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("the font library failed to start: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), kPointSize);
  if (!font) {
    // Copied before TTF_Quit, which balances the TTF_Init above on this failure path.
    error = TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<GlyphFont> out(new GlyphFont());
  out->_font = font;
  return out;
}

GlyphFont::~GlyphFont() {
  // The font must be closed while the library is still running.
  TTF_CloseFont(_font);
  TTF_Quit();
}

std::optional<engine::PixelBuffer> GlyphFont::Draw(const std::u32string& glyph, std::string& error) const {
  for (char32_t cp : glyph) {
    if (IsJoinerOrSelector(cp)) continue;
    if (!TTF_GlyphIsProvided32(_font, static_cast<Uint32>(cp))) {
      error = "the font has no glyph for " + GlyphArtList::CodePointsText(std::u32string(1, cp));
      return std::nullopt;
    }
  }
  std::string text = engine::RichTextParser::EncodeUtf8(glyph);
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(_font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) {
    error = std::string("the glyph cannot be drawn: ") + TTF_GetError();
    return std::nullopt;
  }
  // A fixed 32-bit layout lets the loop below take the channels out by shifts.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  if (!surface) {
    error = std::string("the glyph cannot be drawn: ") + SDL_GetError();
    return std::nullopt;
  }
  // A sequence the font cannot combine is laid out side by side: two full glyphs make about 272
  // pixels against the limit of 136.
  if (surface->w > kGlyphWidth) {
    error = GlyphArtList::CodePointsText(glyph) + " draws as several glyphs (" + std::to_string(surface->w) +
            " px wide, one glyph is at most " + std::to_string(kGlyphWidth) + ")";
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  // The colour bitmaps come through with premultiplied alpha, as stored.
  engine::PixelBuffer out(surface->w, surface->h);
  bool any = false;
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch in bytes, since a row may be padded beyond its pixels.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];
      engine::Rgba8 c{static_cast<uint8_t>((p >> 16) & 0xFF), static_cast<uint8_t>((p >> 8) & 0xFF),
                      static_cast<uint8_t>(p & 0xFF), static_cast<uint8_t>(p >> 24)};
      any = any || c.a > 0;
      out.Set(x, y, c);
    }
  }
  SDL_FreeSurface(surface);
  if (!any) {
    error = GlyphArtList::CodePointsText(glyph) + " draws nothing";
    return std::nullopt;
  }
  return out;
}

}  // namespace tools
