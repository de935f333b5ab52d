#pragma once
// Daily task tracker (Both): one count per rewarded or interstitial ad watched, whatever its placement; saved
// at once.
#include <string>

#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class DailyAchievementsManager;
class AdsManager;

class WatchAdsDailyTask : public DailyAchievementsBaseTask {
 public:
  WatchAdsDailyTask() { _trackType = DailyAchievementsTaskTrackType::Both; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  AdsManager* _adsManager = nullptr;

 private:
  void OnAdWatched(std::string placement);
};

}  // namespace game
