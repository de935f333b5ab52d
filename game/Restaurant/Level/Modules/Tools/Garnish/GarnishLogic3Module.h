#pragma once
// A garnish cut before it goes on the plates. A tap on the raw garnish
// starts a timed cut (none while one runs); the step that completes it lays
// out the pieces up to the shop amount, pieces of an earlier cut included. A
// tap on a piece puts the garnish, in sorted order, on the first plate whose
// top is one of its linked ingredients and that lacks it, and hides that
// piece. A locked garnish stays unbound and takes no taps.
//
// Injected: see GarnishToolModule, and the Timer. Main thread only.
#include <memory>
#include <set>

#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class Garnish3Model;
class Timer;

class GarnishLogic3Module : public GarnishToolModule<GarnishLogic3View> {
 public:
  GarnishLogic3Module(Kitchen& kitchen, GarnishLogic3View* view);

  void Initialize() override;
  void Dispose() override;

  void OnRawGarnishClicked(engine::Renderer* item);
  void OnFoodClicked(engine::Renderer* sprite);
  void OnFIXED_TICK();
  void OnCollectIngredient(Ingredient ingredient, int index);

  Garnish3Model* Model() const { return _model.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  Timer* _timer = nullptr;

 private:
  std::set<game::Ingredient> _linkedIngredients;
  std::shared_ptr<Garnish3Model> _model;
  int _count = 0;
  // The tool is unlocked and bound.
  bool _bound = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GarnishLogic3Module, "Game.Modules.Tools.GarnishLogic3Module")
