#pragma once
// A row of glasses, each on its own refill timer, and a bottle that pours
// into the glasses whose refill has just begun. Every glass starts
// refilling at the level's start and rings once when full; a tap on a full
// glass hands the drink to the most urgent order that wants it and restarts
// that glass's refill at once. A tap on a glass still refilling does
// nothing. The bottle appears when the start bar ends and replans its tour
// after every serve.
//
// Injected: see DrinkToolModule. Main thread only.
#include <memory>

#include "Restaurant/Level/Modules/Tools/Bottle/BottleModel.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModuleView.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class BottleModule : public DrinkToolModule<BottleModuleView> {
 public:
  BottleModule(Kitchen& kitchen, BottleModuleView* view);

  void Initialize() override;
  void Dispose() override;

  void OnStartBarEnded();
  void OnFIXED_TICK();
  void OnPaused(bool isPaused);
  void OnJuiceClicked(engine::Renderer* juice);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);

 private:
  std::shared_ptr<BottleModel> _bottleModel;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BottleModule, "Game.Modules.Tools.BottleModule")
