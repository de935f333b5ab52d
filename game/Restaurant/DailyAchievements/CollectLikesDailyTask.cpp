/*
 * Counts fully served orders, but only in levels whose main goal is likes.
 */
#include "Restaurant/DailyAchievements/CollectLikesDailyTask.h"

#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void CollectLikesDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.ORDER_COMPLETE.Add({this, &CollectLikesDailyTask::OnOrderComplete});
}

void CollectLikesDailyTask::Unsubscribe(GameManager& gameManager) {
  gameManager.ORDER_COMPLETE.Remove({this, &CollectLikesDailyTask::OnOrderComplete});
}

// The goal is read from the hub at each order, hence the check that the hub is held.
void CollectLikesDailyTask::OnOrderComplete(int, OrderCompleteReason reason) {
  if (reason == OrderCompleteReason::FinishAllDishes && _gameManager &&
      _gameManager->Model().Info.MainGoal == MainGoalType::Likes)
    Count();
}

}  // namespace game
