#pragma once
// The drink machines whose fill pictures follow the shop's level of one item
// (DrinkMakerUpgradeToolsModule): up to one station of each of the four
// drink maker variants, and one row of pictures per level.
//
// Template fields: "View1" .. "View4" (DrinkMakerLogic1View ..
// DrinkMakerLogic4View, each may be left out), "DrinkMakerContents"
// (DrinkMakerContent per level), "ItemUpgradeType".
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Tools/Cooker/DrinkMakerContent.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class DrinkMakerLogic1View;
class DrinkMakerLogic2View;
class DrinkMakerLogic3View;
class DrinkMakerLogic4View;
class DrinkMakerUpgradeToolsView : public BehaviourComponent {
 public:
  DrinkMakerLogic1View* View1 = nullptr;
  DrinkMakerLogic2View* View2 = nullptr;
  DrinkMakerLogic3View* View3 = nullptr;
  DrinkMakerLogic4View* View4 = nullptr;
  std::vector<DrinkMakerContent> DrinkMakerContents;
  game::ItemUpgradeType ItemUpgradeType = game::ItemUpgradeType::None;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerUpgradeToolsView, "Game.Modules.DrinkMakerUpgradeToolsView")
