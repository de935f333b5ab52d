#pragma once
// Small helpers for UTF-8 text from outside: cutting it to a size without
// splitting a character, and making it safe for one log line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8Text {
 public:
  // At most `maxBytes` bytes of `text`, cut before a character that would
  // not fit whole.
  static std::string CutBytes(std::string_view text, size_t maxBytes);
  // `text` for a log line: control characters, backslashes and bytes that
  // are no UTF-8 written as "\xHH" (a newline as "\x0A"), at most `maxChars`
  // characters of it kept, "..." when it was cut.
  static std::string ForLog(std::string_view text, size_t maxChars = 200);
};

}  // namespace engine
