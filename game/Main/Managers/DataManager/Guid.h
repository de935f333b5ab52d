#pragma once
// Random (version-4) GUIDs from the operating system's randomness, never
// from the game's seeded generator: ids made on different devices must not
// collide.
#include <string>

namespace game {

class Guid {
 public:
  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
  static std::string NewGuid();
  // 32 hex digits in groups 8-4-4-4-12 (either letter case).
  static bool IsWellFormed(const std::string& text);
};

}  // namespace game
