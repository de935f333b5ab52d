/*
 * Declares a main-goal tracker that hooks a dish handler of its own in beside the base class's
 * subscriptions.
 */
#pragma once
// The achievement tracker of ServeDishesMainGoalTask: every dish served to an
// order.
#include "Restaurant/Achievements/BaseMainGoalAchievementTask.h"

namespace game {

class ServeDishesMainGoalAchievementTask : public BaseMainGoalAchievementTask {
 public:
  ServeDishesMainGoalAchievementTask() {
    _achievementsTaskType = AchievementsTaskType::ServeDishesMainGoalTask;
  }

 protected:
  void Subscribe(GameManager& gameManager) override;
  void Unsubscribe(GameManager& gameManager) override;

 private:
  // The event brings both indices, but the count doesn't depend on them: one dish is one unit.
  void OnDishComplete(int orderIndex, int dishIndex);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ServeDishesMainGoalAchievementTask, "Game.Restaurant.ServeDishesMainGoalAchievementTask")
