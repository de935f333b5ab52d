#pragma once
// Daily task tracker (Both): counts the apples the store gains; saved at once.
#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class DailyAchievementsManager;
class StorageManager;

class CollectApplesDailyTask : public DailyAchievementsBaseTask {
 public:
  CollectApplesDailyTask() { _trackType = DailyAchievementsTaskTrackType::Both; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  StorageManager* _storageManager = nullptr;

 private:
  void OnEntityChanged(EntityType type, int delta);
};

}  // namespace game
