#pragma once
// A fault in the art inputs, named by file and line so the build log points at it.
#include <string>

namespace tools {

struct GlyphArtProblem {
  std::string file;
  int line = 0;  // 0: the file as a whole
  std::string message;

  // "file:line: error: message", as compilers print theirs.
  std::string Text() const {
    std::string text = file;
    if (line > 0) text.append(":").append(std::to_string(line));
    return text.append(": error: ").append(message);
  }
};

}  // namespace tools
