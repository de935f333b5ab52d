/*
 * Splits the text of one tap into path and time, refusing it with a message at the first check
 * that fails.
 */
#include "engine/Input/ScriptedTap.h"

#include <cmath>
#include <cstdlib>

namespace engine {

std::optional<ScriptedTap> ScriptedTap::Parse(std::string_view text, std::string& error) {
  // Searching from the end lets the path hold an "@" itself: "a@b@2" gives path "a@b" and time
  // "2".
  const size_t at = text.rfind('@');
  if (at == std::string_view::npos) {
    error = "a tap is written PATH@SECONDS, not \"" + std::string(text) + "\"";
    return std::nullopt;
  }
  ScriptedTap tap;
  tap.path = std::string(text.substr(0, at));
  const std::string time(text.substr(at + 1));
  if (tap.path.empty()) {
    error = "a tap needs the path of a scene object before \"@\"";
    return std::nullopt;
  }
  char* end = nullptr;
  // strtod stops at the first character it cannot read, so "8.5s" leaves end short of the text's
  // end and is refused.
  const double seconds = time.empty() ? -1.0 : std::strtod(time.c_str(), &end);
  if (time.empty() || end != time.c_str() + time.size() || !std::isfinite(seconds) || seconds < 0.0) {
    error = "the time of a tap is a number of seconds of 0 or more, not \"" + time + "\"";
    return std::nullopt;
  }
  tap.seconds = seconds;
  return tap;
}

}  // namespace engine
