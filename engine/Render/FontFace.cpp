/*
 * Opens fonts through SDL_ttf and turns their characters into atlas bitmaps on first request. One
 * process-wide registry owns the faces, the in-memory font bytes, the remembered failures and the
 * atlas all faces draw into. Get looks a face up by file, size and style and opens it on a miss,
 * preferring bytes registered by AddMemoryFile to a file on disk; GetGlyph then fills that face's
 * own cache and copies new bitmaps into the atlas. ClearAll destroys faces and atlas together, so
 * face pointers and glyph references obtained earlier must not be used afterwards.
 */
#include "engine/Render/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Core/Console.h"

namespace engine {
namespace {

struct FaceKey {
  std::string file;
  int size;
  bool bold;
  bool italic;
  bool operator<(const FaceKey& o) const {
    return std::tie(file, size, bold, italic) < std::tie(o.file, o.size, o.bold, o.italic);
  }
};

struct FaceRegistry {
  std::map<FaceKey, std::unique_ptr<FontFace>> faces;
  // Faces opened from memory read their bytes for as long as they live.
  std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> memoryFiles;
  // Keys that would not open, so that a repeated Get returns null without trying or logging again.
  // Size and style are part of the key, so another size is tried afresh.
  std::map<FaceKey, bool> failed;
  std::unique_ptr<GlyphAtlas> atlas;
  uint64_t rasterized = 0;
  bool ttfStarted = false;
  // Members are destroyed after this body runs, so the faces are cleared by hand first: each
  // closes its TTF_Font, which has to happen before TTF_Quit.
  ~FaceRegistry() {
    faces.clear();
    if (ttfStarted) TTF_Quit();
  }
};

FaceRegistry& Registry() {
  static FaceRegistry registry;
  return registry;
}

// Only the text is lowered, so `word` has to be lower case already.
bool ContainsNoCase(std::string text, const char* word) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find(word) != std::string::npos;
}

}  // namespace

FontFace::~FontFace() {
  if (_font) TTF_CloseFont(_font);
}

GlyphAtlas& FontFace::Atlas() {
  FaceRegistry& r = Registry();
  if (!r.atlas) r.atlas = std::make_unique<GlyphAtlas>();
  return *r.atlas;
}

uint64_t FontFace::GlyphsRasterized() {
  return Registry().rasterized;
}

// The font library stays started and the rasterized count keeps running.
void FontFace::ClearAll() {
  FaceRegistry& r = Registry();
  r.faces.clear();
  r.failed.clear();
  r.atlas.reset();
  r.memoryFiles.clear();
}

bool FontFace::AddMemoryFile(const std::string& name, std::vector<uint8_t> bytes, std::string* error) {
  FaceRegistry& r = Registry();
  if (!r.ttfStarted) {
    if (TTF_Init() != 0) {
      if (error != nullptr) *error = std::string("the font library failed to start: ") + TTF_GetError();
      return false;
    }
    r.ttfStarted = true;
  }
  // Opened once to see that it is a font at all.
  SDL_RWops* probe = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = probe != nullptr ? TTF_OpenFontRW(probe, 1, 12) : nullptr;
  if (font == nullptr) {
    if (error != nullptr) *error = std::string("no font: ") + TTF_GetError();
    return false;
  }
  TTF_CloseFont(font);
  r.memoryFiles[name] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  // A Get made before the bytes arrived may have marked this name as failed; without this it would
  // keep returning null.
  std::erase_if(r.failed, [&](const auto& entry) { return entry.first.file == name; });
  return true;
}

FontFace* FontFace::Get(const std::string& file, int pixelSize, bool bold, bool italic) {
  FaceRegistry& r = Registry();
  // Clamped before the key is built, so sizes 0 and 1 share one face and 600 uses the one for 512.
  pixelSize = std::clamp(pixelSize, 1, 512);
  FaceKey key{file, pixelSize, bold, italic};
  auto it = r.faces.find(key);
  if (it != r.faces.end()) return it->second.get();
  if (r.failed.count(key)) return nullptr;
  if (!r.ttfStarted) {
    if (TTF_Init() != 0) {
      Console::Error(std::string("Font library failed to start: ") + TTF_GetError());
      r.failed[key] = true;
      return nullptr;
    }
    r.ttfStarted = true;
  }
  TTF_Font* font = nullptr;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  if (auto memory = r.memoryFiles.find(file); memory != r.memoryFiles.end()) {
    bytes = memory->second;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (source != nullptr) font = TTF_OpenFontRW(source, 1, pixelSize);
  } else {
    font = TTF_OpenFont(file.c_str(), pixelSize);
  }
  if (!font) {
    Console::Error("Cannot open font file " + file + ": " + TTF_GetError());
    r.failed[key] = true;
    return nullptr;
  }
  int style = TTF_STYLE_NORMAL;
  // A path that already says bold, such as "Body-Bold.ttf", gets no synthetic bold on top of its
  // own heavy shapes.
  if (bold && !ContainsNoCase(file, "bold")) style |= TTF_STYLE_BOLD;
  if (italic && !ContainsNoCase(file, "italic") && !ContainsNoCase(file, "oblique"))
    style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font, 1);
  auto face = std::unique_ptr<FontFace>(new FontFace());
  face->_font = font;
  // Shares ownership of the bytes, so replacing or clearing the registry's entry cannot free them
  // under the open font; null for a font read from disk.
  face->_bytes = std::move(bytes);
  face->_pixelSize = pixelSize;
  face->_ascent = TTF_FontAscent(font);
  face->_descent = TTF_FontDescent(font);
  face->_lineSkip = TTF_FontLineSkip(font);
  FontFace* raw = face.get();
  r.faces[key] = std::move(face);
  return raw;
}

const Glyph& FontFace::GetGlyph(char32_t codepoint) {
  auto it = _glyphs.find(codepoint);
  if (it != _glyphs.end()) return it->second;
  Glyph glyph;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(_font, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) == 0) {
    glyph.advance = static_cast<float>(advance);
  }
  // Spaces, control characters and codepoints the font lacks are not drawn; they are cached with
  // page -1 and whatever advance was found.
  if (codepoint > U' ' && TTF_GlyphIsProvided32(_font, static_cast<Uint32>(codepoint))) {
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(_font, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (rendered) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(rendered);
      if (rgba) {
        // The bitmap covers the whole line height; keep only its inked rows and columns.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        SDL_LockSurface(rgba);
        auto alphaAt = [&](int x, int y) {
          return static_cast<const uint8_t*>(rgba->pixels)[static_cast<size_t>(y) * rgba->pitch + x * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y)
          for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y)) {
              x0 = std::min(x0, x);
              x1 = std::max(x1, x);
              y0 = std::min(y0, y);
              y1 = std::max(y1, y);
            }
        // Without ink x1 and y1 are still -1 and no atlas room is taken. Ink in columns 3 to 9 and
        // rows 5 to 16 gives a 7 by 12 rect with offsets 3 and 5.
        if (x1 >= x0 && y1 >= y0) {
          GlyphAtlas& atlas = Atlas();
          AtlasRect rect = atlas.Allocate(x1 - x0 + 1, y1 - y0 + 1);
          PixelBuffer& page = atlas.Page(rect.page);
          for (int y = 0; y < rect.h; ++y)
            for (int x = 0; x < rect.w; ++x)
              page.Set(rect.x + x, rect.y + y, {255, 255, 255, alphaAt(x0 + x, y0 + y)});
          glyph.rect = rect;
          glyph.offsetX = x0;
          glyph.offsetY = y0;
          ++Registry().rasterized;
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
      }
    }
  }
  // References into an unordered_map survive later insertions, so the returned glyph stays valid
  // as long as the face.
  return _glyphs.emplace(codepoint, glyph).first->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
  return static_cast<float>(
      TTF_GetFontKerningSizeGlyphs32(_font, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

}  // namespace engine
