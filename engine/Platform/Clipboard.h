#pragma once
// The system clipboard (text only). With a platform window the text goes to
// the desktop's clipboard through SDL as well; headless, and in tests, the
// clipboard is this process's own memory, so a run leaves the desktop alone
// and a test reads back what was written.
//
//   engine::Clipboard::SetText(report);
//   std::string copied = engine::Clipboard::Text();
//
// Main thread only.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  static void SetText(std::string_view text);
  // What was last written (the desktop's clipboard when a window is open).
  static std::string Text();
  // Forgets the text held in memory (tests).
  static void Clear();
};

}  // namespace engine
