#pragma once
// One tap of a command-line script: the scene object at `path` (object names
// from a root, joined by "/") is tapped when the frame clock reaches
// `seconds`. Written PATH@SECONDS; the last "@" splits the two.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ScriptedTap {
  std::string path;
  double seconds = 0.0;

  // Nothing (and `error` says why) for text without a path, without "@", or
  // whose time is not a number of 0 or more.
  static std::optional<ScriptedTap> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
