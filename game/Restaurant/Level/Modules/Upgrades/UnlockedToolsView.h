#pragma once
// Scene objects shown by the shop's level of their item, nothing while it is
// locked (UnlockedToolsModule).
//
// Template field: "Datas" (UnlockedToolData).
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolData.h"

namespace engine {
class FieldList;
}  // namespace engine

namespace game {

class UnlockedToolsView : public BehaviourComponent {
 public:
  std::vector<UnlockedToolData> Datas;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UnlockedToolsView, "Game.Modules.UnlockedToolsView")
