#pragma once
// The plates of Spot2View: SpotModule's plates, except that a served plate
// raises GIVE_DISH before SPOT_CLEAR, and that each plate's pictures are
// switched by the plate's exact contents whenever one of the view's
// activating ingredients arrives (COLLECT_INGREDIENT) and after a serve or
// a throw-away. COLLECT_INGREDIENT carries no station: an index at or past
// this row's plate count is ignored.
#include "Restaurant/Level/Modules/Tools/Spot/Spot2View.h"
#include "Restaurant/Level/Modules/Tools/Spot/SpotModule.h"

namespace game {

class Spot2Module : public SpotModule {
 public:
  using View = Spot2View;

  Spot2Module(Kitchen& kitchen, Spot2View* view) : SpotModule(kitchen, view), _spot2View(view) {}

  void Initialize() override;
  void Dispose() override;
  void OnCollectIngredient(Ingredient ingredient, int indexSpot);

 protected:
  void RaiseServed(int index, std::span<const Ingredient> dish) override;
  void OnEmptied(int index) override { OnCollectIngredient(Ingredient::None, index); }

 private:
  Spot2View* _spot2View;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Spot2Module, "Game.Modules.Tools.Spot2Module")
