/*
 * Adds one to the task for each order that ends with all its dishes finished.
 */
#include "Restaurant/DailyAchievements/ServeCustomersDailyTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void ServeCustomersDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.ORDER_COMPLETE.Add({this, &ServeCustomersDailyTask::OnOrderComplete});
}

void ServeCustomersDailyTask::Unsubscribe(GameManager& gameManager) {
  gameManager.ORDER_COMPLETE.Remove({this, &ServeCustomersDailyTask::OnOrderComplete});
}

// Orders completed for another reason are ignored, as is the place index.
void ServeCustomersDailyTask::OnOrderComplete(int, OrderCompleteReason reason) {
  if (reason == OrderCompleteReason::FinishAllDishes) Count();
}

}  // namespace game
