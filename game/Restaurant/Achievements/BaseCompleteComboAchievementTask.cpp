/*
 * Listens to the hub's combo event and counts a step when it converts to the achievement type set
 * by the concrete tracker.
 */
#include "Restaurant/Achievements/BaseCompleteComboAchievementTask.h"

#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseCompleteComboAchievementTask::Subscribe(GameManager& gameManager) {
  gameManager.COMBO_DISHES_REACHED.Add({this, &BaseCompleteComboAchievementTask::OnComboDishesReached});
}

void BaseCompleteComboAchievementTask::Unsubscribe(GameManager& gameManager) {
  // Has to name the same object and method as Subscribe.
  gameManager.COMBO_DISHES_REACHED.Remove({this, &BaseCompleteComboAchievementTask::OnComboDishesReached});
}

void BaseCompleteComboAchievementTask::OnComboDishesReached(GameParam step) {
  // A step that maps to another tracker's type is ignored here.
  if (EntityExtension::ToAchievementsTaskType(step) == _achievementsTaskType) Count();
}

}  // namespace game
