#pragma once
// Fruit-started drink machines. Every machine starts idle with its glass
// hidden; a tap on the raw fruit starts each machine that is neither busy
// nor holding a full glass (one collect event and one machine sound each),
// showing its glass. A machine rings when its countdown runs out; a tap on
// its full glass hands the drink to the most urgent order that wants it and
// leaves the machine idle, its glass hidden, until the next fruit. Every
// glass tap stops the machine sound.
//
// Injected: see DrinkToolModule. Main thread only.
#include <memory>
#include <vector>

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class DrinkMakerModel;

class DrinkMakerLogic3Module : public DrinkToolModule<DrinkMakerLogic3View> {
 public:
  DrinkMakerLogic3Module(Kitchen& kitchen, DrinkMakerLogic3View* view);

  void Initialize() override;
  void Dispose() override;

  void OnStartBarEnded();
  void OnFIXED_TICK();
  void OnPaused(bool isPaused);
  void AddAllJuice(engine::Renderer* rawSprite);
  void OnJuiceClicked(engine::Renderer* juice);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);

 private:
  static void MakeIdle(DrinkMakerModel& model);

  std::vector<std::shared_ptr<DrinkMakerModel>> _models;
  float _rawScale = 1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerLogic3Module, "Game.Modules.Tools.DrinkMakerLogic3Module")
