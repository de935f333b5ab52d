#pragma once
// The soup pot: one batch at a time, and a finished batch fills every empty
// bowl up to the shop amount at once (the ready bell rings then). A tap on
// the idle pot starts a batch; an automatic pot starts by itself at the next
// step whenever a bowl is free and no start was asked for since the last
// bowl tap. A tap on a full bowl hands the soup to the most urgent order
// that wants it. The pot's countdown follows the time scale, and the
// station's boiling sound plays while it cooks.
//
// Injected: see DrinkToolModule. Main thread only.
#include <memory>

#include "Restaurant/Level/Modules/Tools/Drink/DrinkToolModule.h"
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicView.h"

namespace engine {
class Renderer;
}

namespace game {

class DrinkMakerModel;

class SoupLogicModule : public DrinkToolModule<SoupLogicView> {
 public:
  SoupLogicModule(Kitchen& kitchen, SoupLogicView* view);

  void Initialize() override;
  void Dispose() override;

  void OnFIXED_TICK();
  void OnMachineClicked(engine::Renderer* machine);
  void OnItemClicked(engine::Renderer* juice);
  void OnAutoCompleteDish(KitchenType kitchenType, int index);

  DrinkMakerModel* Pot() const { return _drinkMakerModel.get(); }

 private:
  std::shared_ptr<DrinkMakerModel> _drinkMakerModel;
  bool _isClicked = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SoupLogicModule, "Game.Modules.Tools.SoupLogicModule")
