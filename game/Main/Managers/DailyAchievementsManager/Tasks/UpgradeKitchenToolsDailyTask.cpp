/*
 * Counts reported tool upgrades for a daily task until its goal is reached, listening to the shop
 * from Initialize to Dispose.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/UpgradeKitchenToolsDailyTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"

namespace game {

void UpgradeKitchenToolsDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&UpgradeKitchenToolsDailyTask::_dailyAchievementsManager,
                &UpgradeKitchenToolsDailyTask::_shopManager);
}

void UpgradeKitchenToolsDailyTask::Initialize() {
  if (_shopManager != nullptr)
    _shopManager->TOOLS_UPGRADED.Add({this, &UpgradeKitchenToolsDailyTask::OnToolsUpgraded});
}

void UpgradeKitchenToolsDailyTask::Dispose() {
  if (_shopManager != nullptr)
    _shopManager->TOOLS_UPGRADED.Remove({this, &UpgradeKitchenToolsDailyTask::OnToolsUpgraded});
}

void UpgradeKitchenToolsDailyTask::OnToolsUpgraded() {
  // With a goal of 3, an upgrade at progress 2 still counts; at 3 it neither counts nor saves.
  // Without a model there is no progress to compare.
  if (Model && Model->Progress < Info.Goal) CountAndSave(1, _dailyAchievementsManager);
}

}  // namespace game
