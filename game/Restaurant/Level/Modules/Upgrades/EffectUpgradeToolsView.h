#pragma once
// Where each kitchen item of the restaurant celebrates a new upgrade level
// (EffectUpgradeToolsModule).
//
// Template field: "EffectUpgradeTools" (EffectUpgradeToolData).
#include <vector>

#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolData.h"
#include "engine/Scene/Component.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class EffectUpgradeToolsView : public engine::Component {
 public:
  std::vector<EffectUpgradeToolData> EffectUpgradeTools;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectUpgradeToolsView, "Game.Modules.EffectUpgradeToolsView")
