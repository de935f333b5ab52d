#pragma once
// The bots the app can start with --bot MODE: a table from mode name to the
// component that plays. Each adds its component to the given scene object
// (one in a scene of its own, which outlives the game's scene changes).
//
//   if (IBotRun* bot = BotModes::Add("play", *object)) ...   // null: unknown mode or not built
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class IBotRun;

class BotModes {
 public:
  struct Mode {
    std::string_view name;
    // Null while the mode's bot is not built.
    IBotRun* (*add)(engine::GameObject& object);
  };
  static const std::vector<Mode>& Modes();
  static bool IsKnown(std::string_view name);
  // The new bot, or null (logged) for an unknown mode or one not built yet.
  static IBotRun* Add(std::string_view name, engine::GameObject& object);
  // "play|speedup|tutorial".
  static std::string Names();
};

}  // namespace game
