#pragma once
// The oil of a pair of pans bubbles while either pan holds food: oil
// animation k shows when food view 2k or 2k+1 shows an ingredient (a missing
// partner counts as empty). The animations keep their template state until
// the first change of a food.
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Effects/OilAnimationModuleView.h"

namespace game {

class OilAnimationModule : public Module<OilAnimationModuleView> {
 public:
  explicit OilAnimationModule(OilAnimationModuleView* view) : Module(view) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void OnIngredientChanged();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OilAnimationModule, "Game.Restaurant.OilAnimationModule")
