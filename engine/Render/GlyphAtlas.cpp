/*
 * Packs glyph rectangles left to right on shelves, opening a new page when the last is full;
 * earlier pages are never revisited.
 */
#include "engine/Render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas() {
  _pages.push_back(std::make_unique<PixelBuffer>(kPageSize, kPageSize, Rgba8{255, 255, 255, 0}));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) _pages[0]->Set(x, y, {255, 255, 255, 255});
  _shelfX = 6;
  _shelfHeight = 5;
}

AtlasRect GlyphAtlas::Allocate(int w, int h) {
  w = std::clamp(w, 0, kPageSize - 2);
  h = std::clamp(h, 0, kPageSize - 2);
  // At _shelfX 1000 a 30-wide block would need 1031 columns, so a new shelf starts one pixel below
  // the tallest block so far.
  if (_shelfX + w + 1 > kPageSize) {
    _shelfY += _shelfHeight + 1;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + h + 1 > kPageSize) {
    _pages.push_back(std::make_unique<PixelBuffer>(kPageSize, kPageSize, Rgba8{255, 255, 255, 0}));
    _shelfX = 0;
    _shelfY = 0;
    _shelfHeight = 0;
  }
  AtlasRect r{static_cast<int>(_pages.size()) - 1, _shelfX, _shelfY, w, h};
  _shelfX += w + 1;
  _shelfHeight = std::max(_shelfHeight, h);
  return r;
}

}  // namespace engine
