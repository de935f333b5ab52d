/*
 * Registers the list of raw-food stocks and the component's name; CookerUpgradeToolsModule skips
 * null entries in that list.
 */
#include "Restaurant/Level/Modules/Upgrades/CookerUpgradeToolsView.h"

#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void CookerUpgradeToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("Modules", &CookerUpgradeToolsView::Modules);
}

}  // namespace game

PD_COMPONENT(game::CookerUpgradeToolsView, "CookerUpgradeToolsView")
