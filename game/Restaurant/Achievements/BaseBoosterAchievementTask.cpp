/*
 * Listens to the hub's booster event and counts a booster when its achievement type equals the one
 * set by the concrete tracker.
 */
#include "Restaurant/Achievements/BaseBoosterAchievementTask.h"

#include "Main/Managers/StorageManager/EntityExtension.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void BaseBoosterAchievementTask::Subscribe(GameManager& gameManager) {
  gameManager.BOOSTER_SELECTED.Add({this, &BaseBoosterAchievementTask::OnBoosterApplied});
}

void BaseBoosterAchievementTask::Unsubscribe(GameManager& gameManager) {
  // The same object and method pair as in Subscribe names the handler to remove.
  gameManager.BOOSTER_SELECTED.Remove({this, &BaseBoosterAchievementTask::OnBoosterApplied});
}

void BaseBoosterAchievementTask::OnBoosterApplied(BoosterType booster) {
  // Boosters without an achievement stop here, before the conversion.
  if (!EntityExtension::IsBoosterToAchievementsTaskType(booster)) return;
  if (EntityExtension::ToAchievementsTaskType(booster) == _achievementsTaskType) Count();
}

}  // namespace game
