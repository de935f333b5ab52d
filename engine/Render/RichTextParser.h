#pragma once
// Rich-text markup: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <u>,
// <size=N> (units), <size=N%> or <size=+N>/<size=-N>, <link=id> (also
// <link="id">), each closed by its </tag>. Anything else that looks like a tag
// is shown as text. With rich text off every character is shown as it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;  // none: the component's colour
  bool bold = false;
  bool italic = false;
  bool underline = false;
  float sizeScale = 1.0f;  // relative to the base size
  float sizeAbsolute = 0;  // > 0: this size in units, overrides the scale
  float sizeDelta = 0;     // added to the size in units (<size=+N>)
  int link = -1;           // index into RichText::links
};

struct RichText {
  std::vector<StyledChar> chars;
  std::vector<std::string> links;
};

class RichTextParser {
 public:
  static RichText Parse(std::string_view utf8, bool richText = true);
  static std::optional<Color> ParseColor(std::string_view text);
  // Decodes UTF-8 (invalid bytes become U+FFFD).
  static std::u32string DecodeUtf8(std::string_view utf8);
  static std::string EncodeUtf8(std::u32string_view text);
  // The text without its markup.
  static std::string StripTags(std::string_view utf8);
};

}  // namespace engine
