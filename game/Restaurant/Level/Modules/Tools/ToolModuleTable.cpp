#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"

#include <functional>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1Module.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1Module.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1Module.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1Module.h"
#include "Restaurant/Level/Modules/Tools/Spot/Spot2Module.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotModule.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

using Factory = std::function<std::shared_ptr<Module<>>(ToolView&, GameManager&)>;

// One line per tool: the view's exact class makes its module.
template <class TModule>
Factory Line() {
  return [](ToolView& view, GameManager& hub) -> std::shared_ptr<Module<>> {
    using View = typename TModule::View;
    if (typeid(view) != typeid(View)) return nullptr;
    auto& typed = static_cast<View&>(view);
    return std::make_shared<TModule>(hub.GetKitchen(typed.Kitchen()), &typed);
  };
}

const std::vector<Factory>& Table() {
  static const std::vector<Factory> table = {
      Line<CookerTool1Module>(),
      Line<OneAfterAnotherCookerTool1Module>(),
      Line<RawMainFoodLogic1Module>(),
      Line<SpotModule>(),
      Line<Spot2Module>(),
      Line<DrinkMakerLogic1Module>(),
  };
  return table;
}

}  // namespace

std::shared_ptr<Module<>> ToolModuleTable::CreateModule(ToolView& view, GameManager& hub) {
  for (const Factory& line : Table())
    if (auto module = line(view, hub)) return module;
  return nullptr;
}

std::vector<std::shared_ptr<Module<>>> ToolModuleTable::CreateModules(const engine::GameObject& root,
                                                                       GameManager& hub) {
  std::vector<std::shared_ptr<Module<>>> modules;
  for (ToolView* view : root.GetComponentsInChildren<ToolView>()) {
    if (auto module = CreateModule(*view, hub)) {
      modules.push_back(std::move(module));
    } else {
      Log::Warning(Channel::Restaurant, view,
                   "The kitchen tool " + view->Name() + " (" + engine::TypeNames::FullOfObject(*view) +
                       ") has no module: it does nothing in this level");
    }
  }
  return modules;
}

}  // namespace game
