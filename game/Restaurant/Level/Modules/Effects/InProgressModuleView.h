#pragma once
// The upgraded objects of a level and where each stands per upgrade level,
// and the pairs of objects whose visibility is mirrored every frame.
//
// Template fields: "SetPositionsList" (SetPosition records),
// "InProgressesObjects" (InProgress records).
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Restaurant/Level/Modules/Effects/InProgress.h"
#include "Restaurant/Level/Modules/Effects/SetPosition.h"

namespace engine {
class FieldList;
}

namespace game {

class InProgressModuleView : public BehaviourComponent {
 public:
  std::vector<SetPosition> SetPositionsList;
  std::vector<InProgress> InProgressesObjects;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InProgressModuleView, "Game.Restaurant.InProgressModuleView")
