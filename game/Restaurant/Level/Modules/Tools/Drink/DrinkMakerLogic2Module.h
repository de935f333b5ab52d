#pragma once
// One drink machine per glass. Every machine runs from the level's start
// and rings once when its glass is full; a tap on a full glass hands the
// drink to the most urgent order that wants it and restarts that glass's
// machine at once, so the glass shows its refill from empty. A tap on a
// glass still filling serves the lowest finished glass instead.
//
// Injected: see DrinkToolModule. Main thread only.
#include <memory>
#include <vector>

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class DrinkMakerModel;

class DrinkMakerLogic2Module : public DrinkToolModule<DrinkMakerLogic2View> {
 public:
  DrinkMakerLogic2Module(Kitchen& kitchen, DrinkMakerLogic2View* view);

  void Initialize() override;
  void Dispose() override;

  void OnStartBarEnded();
  void OnFIXED_TICK();
  void OnPaused(bool isPaused);
  void OnJuiceClicked(engine::Renderer* juice);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);

 private:
  std::vector<std::shared_ptr<DrinkMakerModel>> _models;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic2Module, "Game.Modules.Tools.DrinkMakerLogic2Module")
