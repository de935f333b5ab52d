/*
 * Filters finished orders by reason and then by the level's main goal.
 */
#include "Restaurant/Achievements/ReceiveLikesMainGoalAchievementTask.h"

#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void ReceiveLikesMainGoalAchievementTask::OnOrderComplete(int, OrderCompleteReason reason) {
  if (reason != OrderCompleteReason::FinishAllDishes || !_gameManager) return;
  // Read from the model at each order, not at subscription.
  if (_gameManager->Model().Info.MainGoal == MainGoalType::Likes) Count();
}

}  // namespace game
