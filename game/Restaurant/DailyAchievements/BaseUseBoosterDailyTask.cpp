/*
 * Adds one to the task when a selected booster is in the target list.
 */
#include "Restaurant/DailyAchievements/BaseUseBoosterDailyTask.h"

#include <algorithm>

#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseUseBoosterDailyTask::Subscribe(GameManager& gameManager) {
  gameManager.BOOSTER_SELECTED.Add({this, &BaseUseBoosterDailyTask::OnBoosterSelected});
}

void BaseUseBoosterDailyTask::Unsubscribe(GameManager& gameManager) {
  gameManager.BOOSTER_SELECTED.Remove({this, &BaseUseBoosterDailyTask::OnBoosterSelected});
}

// A booster listed twice still counts once per selection, and an empty list counts nothing.
void BaseUseBoosterDailyTask::OnBoosterSelected(BoosterType booster) {
  if (std::find(TargetBoosterType.begin(), TargetBoosterType.end(), booster) != TargetBoosterType.end())
    Count();
}

}  // namespace game
