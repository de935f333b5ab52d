/*
 * Counts one unit of main-goal progress for each DISH_COMPLETE event raised between Subscribe and
 * Unsubscribe.
 */
#include "Restaurant/Achievements/ServeDishesMainGoalAchievementTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void ServeDishesMainGoalAchievementTask::Subscribe(GameManager& gameManager) {
  BaseMainGoalAchievementTask::Subscribe(gameManager);
  gameManager.DISH_COMPLETE.Add({this, &ServeDishesMainGoalAchievementTask::OnDishComplete});
}

void ServeDishesMainGoalAchievementTask::Unsubscribe(GameManager& gameManager) {
  BaseMainGoalAchievementTask::Unsubscribe(gameManager);
  // The object and method pair must be the one Subscribe added, so that the same handler goes
  // away.
  gameManager.DISH_COMPLETE.Remove({this, &ServeDishesMainGoalAchievementTask::OnDishComplete});
}

void ServeDishesMainGoalAchievementTask::OnDishComplete(int, int) {
  Count();
}

}  // namespace game
