#pragma once
// The raw-food stocks whose pan food takes the upgraded raw food's pictures
// (CookerUpgradeToolsModule).
//
// Template field: "Modules" (RawMainFoodLogic1Views).
#include <vector>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class RawMainFoodLogic1View;
class CookerUpgradeToolsView : public BehaviourComponent {
 public:
  std::vector<RawMainFoodLogic1View*> Modules;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerUpgradeToolsView, "Game.Modules.CookerUpgradeToolsView")
