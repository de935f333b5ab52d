#pragma once
// The receiver of the developer console's commands, on the "Main" scene's
// "Controller" (development builds only). Each command is a named message
// (MessageReceiver) that reaches the running game's services through the
// composition root's context: currencies and lives, the kitchen upgrades,
// the level index (kept in the preference "Level" too), the difficulty
// rating, the game clock's debug shift, clearing the data and the reload.
// A command of a service that is still a stand-in, a command missing its
// argument and a command this game has no such thing for log one warning
// naming it.
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace game {
class Context;
}

namespace game::DevTools {

class DebugCommandReceiver : public engine::Component {
 public:
  // The commands it registers, in the order of the console's pages.
  static const std::vector<std::string>& Commands();
  // Runs one command now (the message handler calls it).
  void Handle(const std::string& command, const std::vector<std::string>& args);
  // True while a "ClearData" waits for the deletion to finish.
  bool IsClearing() const { return _clearing; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Context* GameContext() const;
  void Warn(const std::string& command, const std::string& why) const;
  void MoveLevel(int delta);
  void ClearData();
  void Reload();

  std::vector<int> _handlers;
  bool _clearing = false;
  bool _reloadAfterClear = false;
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::DebugCommandReceiver, "Game.DevTools.DebugCommandReceiver")
