#pragma once
// Renderers that show one of their own sprites per upgrade level of an item
// (ItemUpgradeToolsModule).
//
// Template field: "Datas" (ItemUpgradeToolData).
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolData.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class ItemUpgradeToolsView : public BehaviourComponent {
 public:
  std::vector<ItemUpgradeToolData> Datas;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ItemUpgradeToolsView, "Game.Modules.ItemUpgradeToolsView")
