/*
 * Exercises markup parsing, text layout and image decoding directly, with no scene or loop. Parsed
 * text goes into the layout, whose results are checked as one settings object is changed step by
 * step, so each build inherits the earlier changes. The image test encodes a small buffer and
 * reads it back, first its size and then its pixels.
 */
#include <gtest/gtest.h>

#include "engine/Core/Paths.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/RichTextParser.h"
#include "engine/Render/TextLayout.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Resources/Resources.h"

namespace {

TEST(RichTextMarkup, TagsStyleTheCharactersTheyEnclose) {
  engine::RichText t = engine::RichTextParser::Parse(
      "a<b>b</b><i>c</i><u>d</u><color=#FF0000>e</color><size=150%>f</size><link=\"shop\">g</link><nope>");
  ASSERT_EQ(t.chars.size(), 7u + 6u);  // the unknown tag stays text
  EXPECT_FALSE(t.chars[0].bold);
  EXPECT_TRUE(t.chars[1].bold);
  EXPECT_TRUE(t.chars[2].italic);
  EXPECT_TRUE(t.chars[3].underline);
  ASSERT_TRUE(t.chars[4].color);
  EXPECT_EQ(*t.chars[4].color, engine::Color::Red());
  EXPECT_FLOAT_EQ(t.chars[5].sizeScale, 1.5f);
  ASSERT_EQ(t.links.size(), 1u);
  EXPECT_EQ(t.links[0], "shop");
  EXPECT_EQ(t.chars[6].link, 0);
  EXPECT_EQ(t.chars[7].code, U'<');
  EXPECT_EQ(engine::RichTextParser::StripTags("<b>Level</b> <color=red>5</color>"), "Level 5");
  // With tags switched off the markup counts as plain characters: 3 for the opening tag, 1 for x
  // and 4 for the closing tag.
  EXPECT_EQ(engine::RichTextParser::Parse("<b>x</b>", false).chars.size(), 8u);
}

TEST(RichTextLayout, WrapsAlignsAutoSizesAndLimitsVisibleCharacters) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  auto font = engine::FontAsset::Default();
  ASSERT_TRUE(font) << engine::Resources::LastError();
  engine::TextLayoutSettings s;
  s.font = font->Files();
  s.fontSize = 20;
  s.width = 120;
  s.height = 200;
  auto text = engine::RichTextParser::Parse("one two three four five six");
  engine::TextLayoutResult wrapped = engine::TextLayout::Build(text, s);
  EXPECT_GT(wrapped.lineCount, 1);
  // The half pixel above the box width leaves room for rounding.
  EXPECT_LE(wrapped.preferredWidth, 120.5f);
  s.wrap = false;
  engine::TextLayoutResult oneLine = engine::TextLayout::Build(text, s);
  EXPECT_EQ(oneLine.lineCount, 1);
  EXPECT_GT(oneLine.preferredWidth, 120);
  // Wrapping is still off, so the line that was wider than 120 at size 20 can fit only by
  // shrinking.
  s.autoSize = true;
  s.minSize = 4;
  s.maxSize = 40;
  engine::TextLayoutResult fitted = engine::TextLayout::Build(text, s);
  EXPECT_LT(fitted.fontSize, 20);
  EXPECT_LE(fitted.preferredWidth, 120.5f);
  s.autoSize = false;
  s.horizontal = engine::TextHorizontalAlign::Right;
  // Auto-size is off again, so two letters at size 20 take little of the 1000 width, and a
  // right-aligned start must lie beyond 900.
  s.width = 1000;
  engine::TextLayoutResult right = engine::TextLayout::Build(engine::RichTextParser::Parse("ab"), s);
  ASSERT_FALSE(right.glyphs.empty());
  EXPECT_GT(right.glyphs.front().x0, 900);
  s.maxVisibleCharacters = 1;
  EXPECT_EQ(engine::TextLayout::Build(engine::RichTextParser::Parse("ab"), s).glyphs.size(), 1u);
}

TEST(ImageCodecLimits, SizeIsCheckedFromTheHeaderBeforeDecoding) {
  engine::PixelBuffer pixels(40, 30, {1, 2, 3, 255});
  std::vector<uint8_t> png = engine::ImageCodec::EncodePng(pixels);
  ASSERT_FALSE(png.empty());
  auto size = engine::ImageCodec::PeekSize(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->first, 40);
  EXPECT_EQ(size->second, 30);
  // The callback sets its reason even when it accepts. Here the width of 40 exceeds 32, so it
  // refuses although the height of 30 would pass.
  auto small = [](int w, int h, size_t, std::string& why) {
    why = "too large";
    return w <= 32 && h <= 32;
  };
  std::string error;
  EXPECT_FALSE(engine::ImageCodec::DecodeWithLimits(png, small, &error));
  EXPECT_EQ(error, "too large");
  auto decoded = engine::ImageCodec::DecodeWithLimits(png, nullptr, &error);
  ASSERT_TRUE(decoded);
  // PNG is lossless, so the match is exact; the last pixel, at 39, 29, shows that decoding reached
  // the end of the image.
  EXPECT_EQ(decoded->Get(39, 29), (engine::Rgba8{1, 2, 3, 255}));
  // Five bytes are shorter than the eight-byte PNG signature, and both calls must report failure
  // through an empty result.
  std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
  EXPECT_FALSE(engine::ImageCodec::Decode(garbage));
  EXPECT_FALSE(engine::ImageCodec::PeekSize(garbage));
}

}  // namespace
