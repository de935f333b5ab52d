#pragma once
// The coins goal: every fully served order adds its price (times the coin
// factor) to the level's progress. A served dish plays the coin sound.
// An order already paid when the clock ran out adds nothing more.
#include "Restaurant/Level/Modules/Goals/BaseMainGoalModule.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class CoinsMainGoalModule : public BaseMainGoalModule {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnOrderComplete(int orderIndex, OrderCompleteReason reason);
  void OnDishComplete(int orderIndex, int dishIndex);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CoinsMainGoalModule, "Game.Restaurant.CoinsMainGoalModule")
