/*
 * Registers a private handler for finished orders that forwards to the virtual OnOrderComplete, so
 * derived trackers override that and need no subscription of their own.
 */
#include "Restaurant/Achievements/BaseMainGoalAchievementTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseMainGoalAchievementTask::Subscribe(GameManager& gameManager) {
  gameManager.ORDER_COMPLETE.Add({this, &BaseMainGoalAchievementTask::OnOrderCompleteHandler});
}

void BaseMainGoalAchievementTask::Unsubscribe(GameManager& gameManager) {
  gameManager.ORDER_COMPLETE.Remove({this, &BaseMainGoalAchievementTask::OnOrderCompleteHandler});
}

}  // namespace game
