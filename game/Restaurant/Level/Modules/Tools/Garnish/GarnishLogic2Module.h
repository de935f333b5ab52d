#pragma once
// A garnish put, in sorted order, on the first plate, in index order, whose
// top is one of its linked ingredients and that lacks it yet. A locked
// garnish hides its tap area.
//
// Injected: see GarnishToolModule. Main thread only.
#include <set>

#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class GarnishLogic2Module : public GarnishToolModule<GarnishLogic2View> {
 public:
  GarnishLogic2Module(Kitchen& kitchen, GarnishLogic2View* view);

  void Initialize() override;
  void Dispose() override;

  void OnFoodClicked(engine::Renderer* sprite);

 private:
  std::set<game::Ingredient> _linkedIngredients;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GarnishLogic2Module, "Game.Modules.Tools.GarnishLogic2Module")
