/*
 * Feeds a daily task from the store's change event: Initialize adds the handler, each apple gain
 * goes to CountAndSave, and Dispose removes the handler. Dispose must run before the tracker is
 * destroyed, because the handler is bound to this object.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/CollectApplesDailyTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

void CollectApplesDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&CollectApplesDailyTask::_dailyAchievementsManager, &CollectApplesDailyTask::_storageManager);
}

void CollectApplesDailyTask::Initialize() {
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Add({this, &CollectApplesDailyTask::OnEntityChanged});
}

void CollectApplesDailyTask::Dispose() {
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Remove({this, &CollectApplesDailyTask::OnEntityChanged});
}

void CollectApplesDailyTask::OnEntityChanged(EntityType type, int delta) {
  // A gain of 3 apples counts 3; spending them gives a negative delta, which is skipped.
  if (type == EntityType::Apple && delta > 0) CountAndSave(delta, _dailyAchievementsManager);
}

}  // namespace game
