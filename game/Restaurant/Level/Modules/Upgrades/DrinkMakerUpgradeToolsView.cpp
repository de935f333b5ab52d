/*
 * Binds the four optional stations, the picture rows and the item they follow to their template
 * names. DrinkMakerUpgradeToolsModule tests each station for null before use.
 */
#include "Restaurant/Level/Modules/Upgrades/DrinkMakerUpgradeToolsView.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void DrinkMakerUpgradeToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("View1", &DrinkMakerUpgradeToolsView::View1);
  f.Add("View2", &DrinkMakerUpgradeToolsView::View2);
  f.Add("View3", &DrinkMakerUpgradeToolsView::View3);
  f.Add("View4", &DrinkMakerUpgradeToolsView::View4);
  // The order is significant: a row's position is the shop level it belongs to, starting at 0.
  f.Add("DrinkMakerContents", &DrinkMakerUpgradeToolsView::DrinkMakerContents);
  f.Add("ItemUpgradeType", &DrinkMakerUpgradeToolsView::ItemUpgradeType);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerUpgradeToolsView, "DrinkMakerUpgradeToolsView")
