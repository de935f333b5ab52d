#pragma once
// The achievement tracker of CustomersMainGoalTask: every order finished with
// all its dishes served.
#include "Restaurant/Achievements/BaseMainGoalAchievementTask.h"

namespace game {

class CustomersMainGoalAchievementTask : public BaseMainGoalAchievementTask {
 public:
  CustomersMainGoalAchievementTask() { _achievementsTaskType = AchievementsTaskType::CustomersMainGoalTask; }

 protected:
  void OnOrderComplete(int, OrderCompleteReason reason) override {
    if (reason == OrderCompleteReason::FinishAllDishes) Count();
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CustomersMainGoalAchievementTask, "Game.Restaurant.CustomersMainGoalAchievementTask")
