#pragma once
// The plates' tap areas of the level, one entry per station with plates.
//
// Template fields: "SpotColliderData" (SpotColliderData records).
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Effects/SpotColliderData.h"

namespace engine {
class FieldList;
}

namespace game {

class SpotColliderEnablerModuleView : public BehaviourComponent {
 public:
  std::vector<game::SpotColliderData> SpotColliderData;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpotColliderEnablerModuleView, "Game.Restaurant.SpotColliderEnablerModuleView")
