#pragma once
// Lays rich text out in a rectangle: line breaking, alignment, auto size and
// the visible-character limit. Coordinates are in units from the rect's
// top-left corner, y down; glyph bitmaps come from the shared glyph atlas.
#include <string>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Render/RichTextParser.h"

namespace engine {

enum class TextHorizontalAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextFontFiles {
  std::string regular;
  std::string bold;    // empty: synthetic bold of the regular file
  std::string italic;  // empty: synthetic italic
};

struct TextLayoutSettings {
  TextFontFiles font;
  float fontSize = 36.0f;      // units
  float pixelsPerUnit = 1.0f;  // glyphs are rasterised at fontSize * pixelsPerUnit
  float width = 100.0f, height = 100.0f;
  TextHorizontalAlign horizontal = TextHorizontalAlign::Left;
  TextVerticalAlign vertical = TextVerticalAlign::Top;
  bool wrap = true;
  bool autoSize = false;
  float minSize = 10.0f, maxSize = 72.0f;
  int maxVisibleCharacters = -1;  // < 0: all
  float lineSpacing = 1.0f;       // multiplier of the line height
  float characterSpacing = 0.0f;  // extra units after each character
  bool operator==(const TextLayoutSettings& o) const;
};

struct LayoutGlyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // units
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int page = 0;
  std::optional<Color> color;
  int charIndex = 0;
  int link = -1;
  bool isLine = false;  // underline bar (drawn with the atlas' white block)
};

struct TextLink {
  std::string id;
  Rect box;  // units, y down from the top-left
};

struct TextLayoutResult {
  std::vector<LayoutGlyph> glyphs;
  std::vector<TextLink> links;
  float fontSize = 0;  // the size used (auto size may change it)
  float preferredWidth = 0, preferredHeight = 0;
  int lineCount = 0;
  int characterCount = 0;  // characters of the text without markup
  bool fontMissing = false;
};

class TextLayout {
 public:
  static TextLayoutResult Build(const RichText& text, const TextLayoutSettings& settings);
};

}  // namespace engine

PD_ENUM_NAMES(engine::TextHorizontalAlign, "Engine.TextHorizontalAlign",
              {"Left", engine::TextHorizontalAlign::Left}, {"Center", engine::TextHorizontalAlign::Center},
              {"Right", engine::TextHorizontalAlign::Right})
PD_ENUM_NAMES(engine::TextVerticalAlign, "Engine.TextVerticalAlign", {"Top", engine::TextVerticalAlign::Top},
              {"Middle", engine::TextVerticalAlign::Middle}, {"Bottom", engine::TextVerticalAlign::Bottom})
