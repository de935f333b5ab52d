#include "GlyphPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using engine::PixelBuffer;
using engine::Rgba8;
using tools::GlyphArtLine;
using tools::GlyphBackground;
using tools::GlyphPainter;
using tools::GlyphTint;

// A stand-in glyph: an opaque square with a half-covered rim, premultiplied,
// in a larger empty cell as the font draws them.
PixelBuffer SquareGlyph(Rgba8 colour) {
  PixelBuffer glyph(136, 128);
  for (int y = 24; y < 104; ++y)
    for (int x = 28; x < 108; ++x) {
      bool rim = y == 24 || y == 103 || x == 28 || x == 107;
      uint8_t a = rim ? 128 : 255;
      glyph.Set(x, y,
                {static_cast<uint8_t>(colour.r * a / 255), static_cast<uint8_t>(colour.g * a / 255),
                 static_cast<uint8_t>(colour.b * a / 255), a});
    }
  return glyph;
}

struct Bounds {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

Bounds Covered(const PixelBuffer& p) {
  Bounds b;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.Get(x, y).a > 0) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

TEST(GlyphPainter, FitsTheDrawnPartIntoTheDeclaredSizeAndPlacesItByThePivot) {
  PixelBuffer glyph = SquareGlyph({200, 40, 40, 255});
  GlyphArtLine line;
  struct Case {
    float px, py;
    bool left, top;  // which edges the square touches (less the margin)
  };
  // A wide sprite: the square fills the height and the pivot picks where it sits across.
  for (const Case& c : {Case{0, 0, true, false}, Case{1, 1, false, true}}) {
    PixelBuffer out = GlyphPainter::Paint(glyph, 200, 100, {c.px, c.py}, line);
    ASSERT_EQ(out.Width(), 200);
    ASSERT_EQ(out.Height(), 100);
    Bounds b = Covered(out);
    EXPECT_NEAR(b.y1 - b.y0 + 1, 94, 1);  // 94% of the shorter side
    EXPECT_NEAR(b.x1 - b.x0 + 1, 94, 1);  // the shape is kept
    EXPECT_NEAR(b.x0, c.left ? 3 : 103, 1);
  }
  // The body keeps its colour; the half-covered rim keeps it too (no dark fringe).
  PixelBuffer out = GlyphPainter::Paint(glyph, 100, 100, {0.5f, 0.5f}, line);
  EXPECT_TRUE(Near(out.Get(50, 50), {200, 40, 40, 255}));
  Bounds b = Covered(out);
  Rgba8 edge = out.Get(b.x0, 50);
  EXPECT_LT(edge.a, 255);
  EXPECT_TRUE(Near(edge, {200, 40, 40, edge.a}, 6))
      << int(edge.r) << "," << int(edge.g) << "," << int(edge.a);
}

TEST(GlyphPainter, ShapesFramesTheGlyphWithTheirOwnRim) {
  PixelBuffer glyph = SquareGlyph({250, 250, 250, 255});
  GlyphArtLine line;
  line.backgroundColour = {100, 150, 200, 255};
  for (GlyphBackground shape : {GlyphBackground::Tile, GlyphBackground::Circle, GlyphBackground::Badge}) {
    line.background = shape;
    PixelBuffer out = GlyphPainter::Paint(glyph, 160, 160, {0.5f, 0.5f}, line);
    // Rounded: the very corner is empty; the middle of each side is covered.
    EXPECT_EQ(out.Get(0, 0).a, 0) << static_cast<int>(shape);
    EXPECT_EQ(out.Get(80, 1).a, 255) << static_cast<int>(shape);
    // The glyph sits in the middle, smaller than the shape.
    EXPECT_TRUE(Near(out.Get(80, 80), {250, 250, 250, 255}));
    float fill = shape == GlyphBackground::Tile ? GlyphPainter::kTileFill : GlyphPainter::kDiscFill;
    Rgba8 beside = out.Get(80, 80 - static_cast<int>(160 * fill / 2) - 4);
    EXPECT_TRUE(Near(beside, {100, 150, 200, 255})) << static_cast<int>(shape);
    Rgba8 side = out.Get(80, 3);
    if (shape == GlyphBackground::Circle)
      EXPECT_TRUE(Near(side, {100, 150, 200, 255}));
    else
      EXPECT_LT(side.b, 180) << static_cast<int>(shape);  // the darker rim
  }
}

TEST(GlyphPainter, TintsColourTheGlyphAndGreyTheWholePicture) {
  PixelBuffer glyph = SquareGlyph({255, 255, 255, 255});
  GlyphArtLine line;
  line.background = GlyphBackground::Tile;
  line.backgroundColour = {20, 160, 60, 255};
  line.tint = GlyphTint::Colour;
  line.tintColour = {255, 128, 0, 255};
  PixelBuffer tinted = GlyphPainter::Paint(glyph, 128, 128, {0.5f, 0.5f}, line);
  EXPECT_TRUE(Near(tinted.Get(64, 64), {255, 128, 0, 255}));
  EXPECT_TRUE(Near(tinted.Get(64, 12), {20, 160, 60, 255}));  // the tile keeps its colour

  line.tint = GlyphTint::Grey;
  PixelBuffer grey = GlyphPainter::Paint(glyph, 128, 128, {0.5f, 0.5f}, line);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      Rgba8 p = grey.Get(x, y);
      ASSERT_TRUE(p.r == p.g && p.g == p.b) << x << "," << y;
    }
  EXPECT_LT(grey.Get(64, 12).r, grey.Get(64, 64).r);
}

TEST(GlyphPainter, SameInputsGiveTheSamePixels) {
  PixelBuffer glyph = SquareGlyph({90, 180, 30, 255});
  GlyphArtLine line;
  line.background = GlyphBackground::Badge;
  line.backgroundColour = {233, 238, 242, 255};
  PixelBuffer a = GlyphPainter::Paint(glyph, 150, 150, {0.5f, 0.5f}, line);
  PixelBuffer b = GlyphPainter::Paint(glyph, 150, 150, {0.5f, 0.5f}, line);
  EXPECT_TRUE(std::equal(a.Data(), a.Data() + 150 * 150, b.Data()));
}

}  // namespace
