#include "Restaurant/Managers/ToolModuleLinks.h"

#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"

namespace game {

void ToolModuleLinks::Fill(GameConfig& config) {
  // Every line of the kitchen's tool table; the module takes the Kitchen of
  // its view's station from the level's hub.
  for (const ToolModuleTable::Entry& entry : ToolModuleTable::Entries()) {
    auto make = entry.Make;
    config.ToolViewToModuleMap[entry.View] = [make](engine::Component& component,
                                                    Context& context) -> std::shared_ptr<Module<>> {
      GameManager* hub = context.Get<GameManager>();
      if (hub == nullptr) return nullptr;
      return make(static_cast<ToolView&>(component), *hub);
    };
  }
}

}  // namespace game
