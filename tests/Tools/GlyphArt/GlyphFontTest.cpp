/*
 * Opens the real colour emoji font and checks which code point sequences it draws as one glyph.
 * Draw gives back a bitmap, or nothing together with an error text that names the reason. The font
 * is opened once and shared by the fixture's tests, while the last test opens a file of its own.
 */
#include "GlyphFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using tools::GlyphFont;

class GlyphFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // Open returns an owning pointer; release hands the font to the static raw pointer, so
    // TearDownTestSuite has to delete it.
    font = GlyphFont::Open(PD_EMOJI_FONT, error).release();
    ASSERT_NE(font, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  static inline GlyphFont* font = nullptr;
};

TEST_F(GlyphFontTest, DrawsGlyphsAndSequencesAsOneColourBitmap) {
  for (std::u32string glyph : {std::u32string(U"\U0001F957"),                  // salad
                               std::u32string(U"\U0001F9D1\u200D\U0001F373"),  // cook: person + ZWJ + pan
                               std::u32string(U"\U0001F468\U0001F3FD"),        // man, medium skin tone
                               std::u32string(U"1\uFE0F\u20E3")}) {            // keycap 1
    std::string error;
    auto drawn = font->Draw(glyph, error);
    ASSERT_TRUE(drawn) << error;
    // The width may be smaller than the cell, while the height is the same for each glyph.
    EXPECT_LE(drawn->Width(), GlyphFont::kGlyphWidth);
    EXPECT_EQ(drawn->Height(), 128);
    // In colour, with premultiplied alpha: no channel above its alpha.
    bool coloured = false;
    for (int y = 0; y < drawn->Height(); ++y)
      for (int x = 0; x < drawn->Width(); ++x) {
        engine::Rgba8 p = drawn->Get(x, y);
        // A pixel of alpha 128, for example, may have no channel above 128; straight alpha would
        // break this at soft edges.
        ASSERT_TRUE(p.r <= p.a && p.g <= p.a && p.b <= p.a);
        // Just fully opaque pixels with unequal channels count, so a bitmap in plain grey fails
        // the test.
        coloured = coloured || (p.a == 255 && (p.r != p.g || p.g != p.b));
      }
    EXPECT_TRUE(coloured);
  }
}

TEST_F(GlyphFontTest, RefusesWhatTheFontLacksOrDrawsAsSeveralGlyphs) {
  struct Case {
    std::u32string glyph;
    std::string message;
  };
  // The second row starts with a glyph the font has, and the message must name just the missing
  // code point. The last two rows use known code points that do not merge into one picture.
  const Case cases[] = {
      {U"A", "the font has no glyph for U+0041"},
      {U"\U0001F957\u00E9", "the font has no glyph for U+00E9"},
      {U"\U0001F354\U0001F35F", "U+1F354+U+1F35F draws as several glyphs"},  // burger and fries side by side
      {U"\U0001F957\u200D\U0001F354", "draws as several glyphs"},  // a joined pair the font does not know
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(font->Draw(c.glyph, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(GlyphFontOpen, AFileThatIsNoFontIsRefused) {
  std::string error;
  // A plain text file that exists, so the refusal is due to its content and not to a missing path.
  EXPECT_EQ(GlyphFont::Open(std::string(PD_SOURCE_DIR) + "/data/Art/Sprites.txt", error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
