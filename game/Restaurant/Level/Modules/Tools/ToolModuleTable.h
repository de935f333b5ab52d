#pragma once
// The tool table of the level: which module each kind of tool view gets.
// CreateModules makes one module for each active tool view under the root,
// in scene order, with the Kitchen of the view's station; the level's
// module host injects and initialises them in that order (so a tool that
// reads another's models lies after it in the scene) and disposes them.
//
//   for (auto& module : ToolModuleTable::CreateModules(*levelRoot, *gameManager)) host.Add(module);
#include <memory>
#include <typeindex>
#include <vector>

#include "Main/Core/Module.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class ToolView;

class ToolModuleTable {
 public:
  // One line of the table: the exact class of the tool view and how its
  // module is made from the view and the level's hub.
  struct Entry {
    std::type_index View;
    std::shared_ptr<Module<>> (*Make)(ToolView& view, GameManager& hub);
  };
  static const std::vector<Entry>& Entries();

  static std::vector<std::shared_ptr<Module<>>> CreateModules(const engine::GameObject& root, GameManager& hub);
  // The module of one tool view; null for a view the table has no line for.
  static std::shared_ptr<Module<>> CreateModule(ToolView& view, GameManager& hub);
};

}  // namespace game
