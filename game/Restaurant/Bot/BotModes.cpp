/*
 * Maps a mode name to a function that adds the matching bot component to a scene object and
 * returns it as an IBotRun. IsKnown, Add and Names all walk the table in Modes, so one new row
 * makes a mode known, startable and listed.
 */
#include "Restaurant/Bot/BotModes.h"

#include "Restaurant/Bot/SimpleAITestBehaviour.h"
#include "Restaurant/Bot/SpeedupAITestBehaviour.h"
#include "Restaurant/Bot/TutorialTestBehaviour.h"
#include "engine/Core/Console.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

// Gives each bot class a plain function of the same signature for the table; T must convert to
// IBotRun.
template <class T>
IBotRun* AddBot(engine::GameObject& object) {
  return object.AddComponent<T>();
}

}  // namespace

const std::vector<BotModes::Mode>& BotModes::Modes() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<Mode> modes = {
      {"play", &AddBot<SimpleAITestBehaviour>},
      {"speedup", &AddBot<SpeedupAITestBehaviour>},
      {"tutorial", &AddBot<TutorialTestBehaviour>},
  };
  return modes;
}

bool BotModes::IsKnown(std::string_view name) {
  for (const Mode& mode : Modes()) {
    if (mode.name == name) return true;
  }
  return false;
}

IBotRun* BotModes::Add(std::string_view name, engine::GameObject& object) {
  for (const Mode& mode : Modes()) {
    if (mode.name != name) continue;
    if (mode.add == nullptr) {
      engine::Console::Error("The " + std::string(name) + " bot is not built yet");
      return nullptr;
    }
    return mode.add(object);
  }
  engine::Console::Error("No bot named " + std::string(name) + " (" + Names() + ")");
  return nullptr;
}

std::string BotModes::Names() {
  std::string names;
  for (const Mode& mode : Modes()) {
    if (!names.empty()) names += "|";
    names += mode.name;
  }
  return names;
}

}  // namespace game
