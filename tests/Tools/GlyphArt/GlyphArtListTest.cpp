/*
 * Hands list text to GlyphArtList::Parse and checks the lines it keeps and the problems it
 * reports. Parse does not stop at a bad line: it adds a problem with file and line number to the
 * caller's vector and goes on, so the sound lines still come back. Text and file name are both
 * passed in, so the tests need neither files nor a font.
 */
#include "GlyphArtList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tools::GlyphArtList;
using tools::GlyphArtProblem;
using tools::GlyphBackground;
using tools::GlyphTint;

TEST(GlyphArtList, ReadsGlyphsBackgroundsAndTints) {
  std::vector<GlyphArtProblem> problems;
  auto list = GlyphArtList::Parse(
      "# comment\n"
      "\n"
      "Sprites/Food/Salad  \xF0\x9F\xA5\x97\r\n"
      "Sprites/Chef  U+1F9D1+U+200D+U+1F373  tile:#7A3B26\n"
      "Sprites/Step\t1\xEF\xB8\x8F\xE2\x83\xA3  circle:#F5C542  grey\n"
      "Sprites/Juice  \xF0\x9F\xA5\x9B  -  #FF9A1F\n",
      "Glyphs.txt", problems);
  EXPECT_TRUE(problems.empty());
  const auto& lines = list.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].name, "Sprites/Food/Salad");
  EXPECT_EQ(lines[0].line, 3);
  // Both ways of writing a glyph end up as the same kind of code point string: the four UTF-8
  // bytes of the first line become the single code point U+1F957.
  EXPECT_EQ(lines[0].glyph, U"\U0001F957");
  EXPECT_EQ(lines[0].background, GlyphBackground::None);
  EXPECT_EQ(lines[0].tint, GlyphTint::None);
  EXPECT_EQ(lines[1].glyph, U"\U0001F9D1\u200D\U0001F373");
  EXPECT_EQ(lines[1].background, GlyphBackground::Tile);
  // The six hex digits are read in pairs as red, green and blue, and alpha is always set to full.
  EXPECT_EQ(lines[1].backgroundColour, (engine::Rgba8{0x7A, 0x3B, 0x26, 255}));
  EXPECT_EQ(lines[2].glyph, U"1\uFE0F\u20E3");
  EXPECT_EQ(lines[2].background, GlyphBackground::Circle);
  EXPECT_EQ(lines[2].tint, GlyphTint::Grey);
  EXPECT_EQ(lines[3].background, GlyphBackground::None);
  EXPECT_EQ(lines[3].tint, GlyphTint::Colour);
  EXPECT_EQ(lines[3].tintColour, (engine::Rgba8{0xFF, 0x9A, 0x1F, 255}));
  // Turning the parsed glyph back into text gives exactly what the list line said.
  EXPECT_EQ(GlyphArtList::CodePointsText(lines[1].glyph), "U+1F9D1+U+200D+U+1F373");
}

TEST(GlyphArtList, MalformedLinesAreReportedByLineAndLeftOut) {
  struct Case {
    std::string line;
    std::string message;
  };
  // The less obvious rows: U+1F9 has just three digits, U+D800 is a surrogate and no character,
  // the three bytes F0 9F A5 are a four-byte sequence cut short, and C0 AF is an overlong form
  // that UTF-8 forbids. The colour #11223 is one digit short, and a tile must name a colour.
  const Case cases[] = {
      {"Sprites/OnlyAName", "this one has 1 word"},
      {"Sprites/A \xF0\x9F\xA5\x97 tile:#112233 grey extra", "this one has 5 words"},
      {"Sprites/A U+1F9", "is not a list of code points"},
      {"Sprites/A U+1F957+", "is not a list of code points"},
      {"Sprites/A U+D800", "is not a list of code points"},
      {"Sprites/A \xF0\x9F\xA5", "is not valid UTF-8"},
      {"Sprites/A \xC0\xAF", "is not valid UTF-8"},
      {"Sprites/A \xF0\x9F\xA5\x97 square:#112233", "background \"square:#112233\""},
      {"Sprites/A \xF0\x9F\xA5\x97 tile:#11223", "background \"tile:#11223\""},
      {"Sprites/A \xF0\x9F\xA5\x97 tile", "background \"tile\""},
      {"Sprites/A \xF0\x9F\xA5\x97 - gray", "tint \"gray\""},
      {"Sprites/A \xF0\x9F\xA5\x97 - #GG0000", "tint \"#GG0000\""},
  };
  for (const Case& c : cases) {
    std::vector<GlyphArtProblem> problems;
    auto list =
        GlyphArtList::Parse("Sprites/Good \xF0\x9F\xA5\x97\n" + c.line + "\n", "Art/Glyphs.txt", problems);
    // Exactly one problem per faulty line, so a line is not reported again for its later words.
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_EQ(problems[0].file, "Art/Glyphs.txt");
    EXPECT_EQ(problems[0].line, 2) << c.line;
    EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // the prefix.
    EXPECT_EQ(problems[0].Text().rfind("Art/Glyphs.txt:2: error: ", 0), 0u) << problems[0].Text();
    ASSERT_EQ(list.Lines().size(), 1u) << c.line;
    EXPECT_EQ(list.Lines()[0].name, "Sprites/Good");
  }
}

TEST(GlyphArtList, ASecondLineForOneSpriteIsReportedWithTheFirst) {
  std::vector<GlyphArtProblem> problems;
  auto list = GlyphArtList::Parse(
      "Sprites/A \xF0\x9F\xA5\x97\nSprites/B \xF0\x9F\xA5\x97\nSprites/A U+1F354\n", "Glyphs.txt", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 3);
  EXPECT_NE(problems[0].message.find("Sprites/A is given a second art line (the first is line 1)"),
            std::string::npos);
  ASSERT_EQ(list.Lines().size(), 2u);
  // The first line wins: the glyph is still U+1F957 and not the U+1F354 of the repeated line.
  EXPECT_EQ(list.Lines()[0].glyph, U"\U0001F957");
}

}  // namespace
