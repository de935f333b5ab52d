#pragma once
// One font file at one pixel size and style, with its glyph cache. Faces are
// shared through FontFace::Get and live until ClearAll (or the end of the run).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render/GlyphAtlas.h"

struct _TTF_Font;

namespace engine {

struct Glyph {
  AtlasRect rect;     // rect.page < 0: nothing to draw (space)
  int offsetX = 0;    // left bearing, pixels
  int offsetY = 0;    // from the line's top (ascent line) down to the bitmap's top
  float advance = 0;  // pixels
};

class FontFace {
 public:
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The shared face for a file at a pixel size; null when the file cannot be
  // opened (a log line says why). `bold`/`italic` use the file's own shapes
  // when it is a bold or italic cut, else the library's synthetic styles.
  static FontFace* Get(const std::string& file, int pixelSize, bool bold, bool italic);
  // Font bytes held in memory (a font out of an asset bundle) under a name
  // that Get then takes as its file; false when the bytes are no font.
  static bool AddMemoryFile(const std::string& name, std::vector<uint8_t> bytes, std::string* error = nullptr);
  static void ClearAll();

  // Every face shares one atlas.
  static GlyphAtlas& Atlas();
  // Glyph bitmaps rasterised since start (the cache makes repeats free).
  static uint64_t GlyphsRasterized();

  const Glyph& GetGlyph(char32_t codepoint);
  float Kerning(char32_t left, char32_t right);
  int PixelSize() const { return _pixelSize; }
  int Ascent() const { return _ascent; }
  int Descent() const { return _descent; }  // negative
  int LineSkip() const { return _lineSkip; }

 private:
  FontFace() = default;
  _TTF_Font* _font = nullptr;
  std::shared_ptr<const std::vector<uint8_t>> _bytes;  // a face opened from memory reads them
  int _pixelSize = 0;
  int _ascent = 0, _descent = 0, _lineSkip = 0;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
