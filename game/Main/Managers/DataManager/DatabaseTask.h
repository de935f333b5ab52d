#pragma once
// What one database read came to: whether it has ended, whether it failed
// (no answer, refused, a name the node does not take) and, when it did not,
// whether the child exists and its text.
#include <string>

namespace game {

struct DatabaseTask {
  bool IsCompleted = false;
  bool IsFaulted = false;
  // Why it failed; free of credentials.
  std::string Error;
  bool Exists = false;
  std::string Value;
};

}  // namespace game
