/*
 * Turns dotted text into the fixed array of four parts and back. Parts that the text leaves out
 * keep their default of -1, which is what ToString stops at.
 */
#include "Main/Utils/Version.h"

#include <charconv>
#include <stdexcept>

#include "Main/Utils/StringUtil.h"

namespace game {

Version Version::Parse(std::string_view text) {
  const std::vector<std::string> parts = StringUtil::Split(text, ".");
  if (parts.size() < 2 || parts.size() > 4) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a version of two to four parts");
  }
  Version version;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // from_chars reads a minus sign, hence the test for negative values; the end test rejects
    // trailing characters, as in "4b", and ec reports a number too large for int.
    int value = -1;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) {
      throw std::invalid_argument("\"" + std::string(text) + "\" is not a version: bad part \"" + part +
                                  "\"");
    }
    version._parts[i] = value;
  }
  return version;
}

std::string Version::ToString() const {
  std::string text;
  // "1.4" is held as 1, 4, -1, -1, so the loop ends after two parts.
  for (size_t i = 0; i < _parts.size() && _parts[i] >= 0; ++i) {
    if (i > 0) text.push_back('.');
    text.append(std::to_string(_parts[i]));
  }
  return text;
}

}  // namespace game
