#pragma once
// A garnish added on top of the first plate, in index order, whose top is
// its linked ingredient; the garnish is then the plate's top, so that plate
// takes no second portion. A locked garnish hides its tap area.
//
// Injected: see GarnishToolModule. Main thread only.

#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class GarnishLogic1Module : public GarnishToolModule<GarnishLogic1View> {
 public:
  GarnishLogic1Module(Kitchen& kitchen, GarnishLogic1View* view);

  void Initialize() override;
  void Dispose() override;

  void OnFoodClicked(engine::Renderer* sprite);

 private:
  game::Ingredient _linkedIngredient;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GarnishLogic1Module, "Game.Modules.Tools.GarnishLogic1Module")
