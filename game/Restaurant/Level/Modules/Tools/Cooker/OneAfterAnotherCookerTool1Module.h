#pragma once
// A pan row whose pans lie over one another (waffle makers): the pans of
// CookerTool1Module, except that a pan takes no touches while food cooks in
// it or while an emptied pan's countdown still runs, so touches reach the
// pan below meanwhile; above time scale 1 the hit areas stay as they are.
// Its burns are not counted for the burn tutorial.
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1Module.h"
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1View.h"
#include "engine/Physics2D/Bounds.h"

namespace game {

class OneAfterAnotherCookerTool1Module : public CookerTool1Module {
 public:
  using View = OneAfterAnotherCookerTool1View;

  OneAfterAnotherCookerTool1Module(Kitchen& kitchen, OneAfterAnotherCookerTool1View* view)
      : CookerTool1Module(kitchen, view), _oneAfterAnotherView(view) {}

  void CheckOnColliderEnabling(BaseCookerModel& cooker, int index);

 protected:
  bool CountsBurns() const override { return false; }
  void OnCountdown(BaseCookerModel& slot, int index) override { CheckOnColliderEnabling(slot, index); }

 private:
  const engine::Bounds kZeroBounds{};
  OneAfterAnotherCookerTool1View* _oneAfterAnotherView;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OneAfterAnotherCookerTool1Module, "Game.Modules.Tools.OneAfterAnotherCookerTool1Module")
