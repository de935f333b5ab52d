/*
 * Adds one to the task each time the level's combo event reports exactly the target step.
 */
#include "Restaurant/DailyAchievements/BaseCompleteComboDailyTask.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseCompleteComboDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.COMBO_DISHES_REACHED.Add({this, &BaseCompleteComboDailyTask::OnComboDishesReached});
}

void BaseCompleteComboDailyTask::Unsubscribe(GameManager& gameManager) {
  gameManager.COMBO_DISHES_REACHED.Remove({this, &BaseCompleteComboDailyTask::OnComboDishesReached});
}

// Steps above the target do not count either; the comparison is for equality.
void BaseCompleteComboDailyTask::OnComboDishesReached(GameParam step) {
  if (step == TargetType) Count();
}

}  // namespace game
