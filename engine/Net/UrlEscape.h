#pragma once
// Percent-encoding of text put into an address, so that a value from outside
// (an id, a name) stays one path segment or one query value and can never add
// a "/", "?", "#" or "&" of its own. Unreserved characters (letters, digits,
// "-", ".", "_", "~") stay as they are; every other byte becomes "%XX".
#include <string>
#include <string_view>

namespace engine {

class UrlEscape {
 public:
  static std::string Segment(std::string_view text);
};

}  // namespace engine
