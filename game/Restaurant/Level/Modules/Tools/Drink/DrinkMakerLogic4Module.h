#pragma once
// One timed machine over several glasses. The machine and the glasses run
// from the level's start; when the machine finishes, every glass shows, is
// ready and the bell rings once. A tap on the machine hands the first ready
// glass's drink to the most urgent order that wants it and hides that
// glass; the serve restarts the machine only once it has finished. A served
// glass comes back empty at the next running step and fills along with the
// machine, so all glasses are ready together at its next completion.
//
// The kitchen's drink makers hold the glasses' models, then the machine's.
// The helping hand's -1 (no particular glass) acts as a machine tap.
//
// Injected: see DrinkToolModule. Main thread only.
#include <memory>
#include <vector>

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class DrinkMakerModel;

class DrinkMakerLogic4Module : public DrinkToolModule<DrinkMakerLogic4View> {
 public:
  DrinkMakerLogic4Module(Kitchen& kitchen, DrinkMakerLogic4View* view);

  void Initialize() override;
  void Dispose() override;

  void OnStartBarEnded();
  void OnFIXED_TICK();
  void OnPaused(bool isPaused);
  void OnJuiceClicked(engine::Renderer* machine);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);

  DrinkMakerModel* Machine() const { return _drinkMakerModel.get(); }

 private:
  std::shared_ptr<DrinkMakerModel> _drinkMakerModel;
  std::vector<std::shared_ptr<DrinkMakerModel>> _glasses;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic4Module, "Game.Modules.Tools.DrinkMakerLogic4Module")
