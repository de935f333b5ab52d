#pragma once
// Where the cook-end effect of the instant cook plays: one place per cooking
// slot of each kitchen station, indexed like the station's slots. A place
// left at the world origin plays nothing.
//
// Template fields: "InstantCookPlacesKitchen1", "InstantCookPlacesKitchen2",
// "InstantCookPlacesKitchen3" (transforms).
#include <vector>

#include "Main/Config/KitchenType.h"
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class AdditionalEffectsModuleView : public BehaviourComponent {
 public:
  std::vector<engine::Transform*> InstantCookPlacesKitchen1;
  std::vector<engine::Transform*> InstantCookPlacesKitchen2;
  std::vector<engine::Transform*> InstantCookPlacesKitchen3;

  // The places of the station.
  const std::vector<engine::Transform*>& Places(KitchenType kitchen) const;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdditionalEffectsModuleView, "Game.Restaurant.AdditionalEffectsModuleView")
