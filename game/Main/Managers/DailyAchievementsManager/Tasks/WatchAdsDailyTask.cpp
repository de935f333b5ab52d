/*
 * Counts watched ads for a daily task, with one handler on both the rewarded and the interstitial
 * event. Initialize and Dispose must name the same two events, or a handler would stay bound to a
 * destroyed tracker.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/WatchAdsDailyTask.h"

#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"

namespace game {

void WatchAdsDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&WatchAdsDailyTask::_dailyAchievementsManager, &WatchAdsDailyTask::_adsManager);
}

void WatchAdsDailyTask::Initialize() {
  if (_adsManager == nullptr) return;
  _adsManager->REWARDED_ADS_WATCHED.Add({this, &WatchAdsDailyTask::OnAdWatched});
  _adsManager->INTERSTITAL_ADS_WATCHED.Add({this, &WatchAdsDailyTask::OnAdWatched});
}

void WatchAdsDailyTask::Dispose() {
  if (_adsManager == nullptr) return;
  _adsManager->REWARDED_ADS_WATCHED.Remove({this, &WatchAdsDailyTask::OnAdWatched});
  _adsManager->INTERSTITAL_ADS_WATCHED.Remove({this, &WatchAdsDailyTask::OnAdWatched});
}

// The string is unnamed because it has no effect on the count.
void WatchAdsDailyTask::OnAdWatched(std::string) {
  CountAndSave(1, _dailyAchievementsManager);
}

}  // namespace game
