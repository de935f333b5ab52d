#pragma once
// Pages of rasterised glyphs (white, with coverage in alpha), filled shelf by
// shelf. Page 0 keeps a small opaque white block for underlines and plain quads.
#include <memory>
#include <vector>

#include "engine/Render/PixelBuffer.h"

namespace engine {

struct AtlasRect {
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  GlyphAtlas();
  // Room for a w by h block (with a one-pixel gutter); a new page when full.
  AtlasRect Allocate(int w, int h);
  PixelBuffer& Page(int index) { return *_pages[static_cast<size_t>(index)]; }
  const PixelBuffer& Page(int index) const { return *_pages[static_cast<size_t>(index)]; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  // Texture coordinates of the middle of the white block of page 0.
  float WhiteU() const { return 2.0f / kPageSize; }
  float WhiteV() const { return 2.0f / kPageSize; }

 private:
  std::vector<std::unique_ptr<PixelBuffer>> _pages;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace engine
