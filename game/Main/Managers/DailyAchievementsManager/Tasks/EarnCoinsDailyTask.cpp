/*
 * Adds the coins the store gains to a daily task, taking its amounts from the store's change event
 * between Initialize and Dispose. The three coin types share one progress value.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/EarnCoinsDailyTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

void EarnCoinsDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&EarnCoinsDailyTask::_dailyAchievementsManager, &EarnCoinsDailyTask::_storageManager);
}

void EarnCoinsDailyTask::Initialize() {
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Add({this, &EarnCoinsDailyTask::OnEntityChanged});
}

void EarnCoinsDailyTask::Dispose() {
  if (_storageManager != nullptr)
    _storageManager->ENTITY_CHANGED_WITH_DELTA.Remove({this, &EarnCoinsDailyTask::OnEntityChanged});
}

void EarnCoinsDailyTask::OnEntityChanged(EntityType type, int delta) {
  // A new coin type has to be added here, or its gains are ignored.
  const bool isCoins =
      type == EntityType::CoinsUSA || type == EntityType::CoinsFrance || type == EntityType::CoinsItaly;
  // Gains of 50 and 20 in two currencies count 70; spending is skipped.
  if (isCoins && delta > 0) CountAndSave(delta, _dailyAchievementsManager);
}

}  // namespace game
