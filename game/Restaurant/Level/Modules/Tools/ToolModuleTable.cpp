/*
 * Turns the tool views found under a level root into modules. CreateModules walks the views and
 * asks CreateModule for each, which compares the view's runtime class with the table from Entries
 * and calls the maker function of the matching line. That function casts the view to its concrete
 * type, so it relies on the comparison having been made first. Views without a line are logged and
 * left out of the result.
 */
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"


#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModule.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1Module.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerPizzaModule.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3Module.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1Module.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1Module.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2Module.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3Module.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4Module.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1Module.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2Module.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3Module.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1Module.h"
#include "Restaurant/Level/Modules/Tools/Raw/RawPizzaModule.h"
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicModule.h"
#include "Restaurant/Level/Modules/Tools/Spot/Spot2Module.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotPizzaModule.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotModule.h"
#include "Restaurant/Level/Modules/Tools/ToolView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

// The static_cast is unchecked: it is valid only because CreateModule calls this after matching
// typeid(TModule::View). The concrete type is needed because ToolView itself has no Kitchen(). The
// module gets a plain pointer to the view.
template <class TModule>
std::shared_ptr<Module<>> Make(ToolView& view, GameManager& hub) {
  auto& typed = static_cast<typename TModule::View&>(view);
  return std::make_shared<TModule>(hub.GetKitchen(typed.Kitchen()), &typed);
}

// One line per tool: the view's exact class makes its module.
template <class TModule>
ToolModuleTable::Entry Line() {
  return {typeid(typename TModule::View), &Make<TModule>};
}

}  // namespace

// Built on the first call and shared afterwards. A new tool needs its line here, or its views end
// in the warning of CreateModules.
const std::vector<ToolModuleTable::Entry>& ToolModuleTable::Entries() {
  static const std::vector<Entry> table = {
      Line<CookerTool1Module>(),
      Line<OneAfterAnotherCookerTool1Module>(),
      Line<RawMainFoodLogic1Module>(),
      Line<SpotModule>(),
      Line<Spot2Module>(),
      Line<DrinkMakerLogic1Module>(),
      Line<CookerTool3Module>(),
      Line<RawPizzaModule>(),
      Line<SpotPizzaModule>(),
      Line<CookerPizzaModule>(),
      Line<DrinkMakerLogic2Module>(),
      Line<DrinkMakerLogic3Module>(),
      Line<DrinkMakerLogic4Module>(),
      Line<BottleModule>(),
      Line<SoupLogicModule>(),
      Line<GarnishLogic1Module>(),
      Line<GarnishLogic2Module>(),
      Line<GarnishLogic3Module>(),
  };
  return table;
}

// typeid on the reference yields the object's dynamic class, and the match is exact: a subclass of
// a listed view gets no module unless it has its own line. The first matching line wins.
std::shared_ptr<Module<>> ToolModuleTable::CreateModule(ToolView& view, GameManager& hub) {
  const std::type_index type(typeid(view));
  for (const Entry& line : Entries())
    if (line.View == type) return line.Make(view, hub);
  return nullptr;
}

std::vector<std::shared_ptr<Module<>>> ToolModuleTable::CreateModules(const engine::GameObject& root,
                                                                       GameManager& hub) {
  std::vector<std::shared_ptr<Module<>>> modules;
  for (ToolView* view : root.GetComponentsInChildren<ToolView>()) {
    // A null module is not added, so the result can be shorter than the list of views and its
    // indices need not match theirs.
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
