#pragma once
// The dishes goal: every served dish counts one.
#include "Restaurant/Level/Modules/Goals/BaseMainGoalModule.h"

namespace game {

class DishesMainGoalModule : public BaseMainGoalModule {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnDishComplete(int orderIndex, int dishIndex);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DishesMainGoalModule, "Game.Restaurant.DishesMainGoalModule")
