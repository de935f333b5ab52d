#pragma once
// Daily task tracker (Both): one count per kitchen upgrade bought, up to the task's goal; saved at once.
#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class DailyAchievementsManager;
class ShopManager;

class UpgradeKitchenToolsDailyTask : public DailyAchievementsBaseTask {
 public:
  UpgradeKitchenToolsDailyTask() { _trackType = DailyAchievementsTaskTrackType::Both; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  ShopManager* _shopManager = nullptr;

 private:
  void OnToolsUpgraded();
};

}  // namespace game
