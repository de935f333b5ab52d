/*
 * Adds one to the task for each dish-complete event of the level.
 */
#include "Restaurant/DailyAchievements/ServeDishesDailyTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void ServeDishesDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.DISH_COMPLETE.Add({this, &ServeDishesDailyTask::OnDishComplete});
}

void ServeDishesDailyTask::Unsubscribe(GameManager& gameManager) {
  gameManager.DISH_COMPLETE.Remove({this, &ServeDishesDailyTask::OnDishComplete});
}

// Neither index matters, so no dish is filtered out.
void ServeDishesDailyTask::OnDishComplete(int, int) {
  Count();
}

}  // namespace game
