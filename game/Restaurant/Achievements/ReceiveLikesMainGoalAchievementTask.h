#pragma once
// The achievement tracker of ReceiveLikesTask: every order finished with all
// its dishes served on a level whose main goal is likes.
#include "Restaurant/Achievements/BaseMainGoalAchievementTask.h"

namespace game {

class ReceiveLikesMainGoalAchievementTask : public BaseMainGoalAchievementTask {
 public:
  ReceiveLikesMainGoalAchievementTask() { _achievementsTaskType = AchievementsTaskType::ReceiveLikesTask; }

 protected:
  void OnOrderComplete(int placeIndex, OrderCompleteReason reason) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ReceiveLikesMainGoalAchievementTask, "Game.Restaurant.ReceiveLikesMainGoalAchievementTask")
