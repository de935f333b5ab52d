#pragma once
// The level's tool and decoration pictures that follow the shop's level of
// their item (UpgradeToolsModule loads the upgraded sprites by name).
//
// Template fields: "Datas" (the tools' pictures), "IngredientDatas" (the
// ingredients' pictures), both lists of UpgradeToolData.
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolData.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class UpgradeToolsView : public BehaviourComponent {
 public:
  std::vector<UpgradeToolData> Datas;
  std::vector<UpgradeToolData> IngredientDatas;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UpgradeToolsView, "Game.Modules.UpgradeToolsView")
