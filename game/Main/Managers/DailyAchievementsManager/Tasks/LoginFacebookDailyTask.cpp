/*
 * Counts logins for a daily task, both one already in place at the start and those reported by the
 * login event until Dispose.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/LoginFacebookDailyTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"

namespace game {

void LoginFacebookDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&LoginFacebookDailyTask::_dailyAchievementsManager,
                &LoginFacebookDailyTask::_facebookManager);
}

void LoginFacebookDailyTask::Initialize() {
  if (_facebookManager == nullptr) return;
  // A login made before this tracker started will not reach its handler, so it is counted here,
  // before the handler is added.
  if (_facebookManager->IsLoggedIn()) CountAndSave(1, _dailyAchievementsManager);
  _facebookManager->LOGIN.Add({this, &LoginFacebookDailyTask::OnLogin});
}

void LoginFacebookDailyTask::Dispose() {
  if (_facebookManager != nullptr) _facebookManager->LOGIN.Remove({this, &LoginFacebookDailyTask::OnLogin});
}

void LoginFacebookDailyTask::OnLogin() {
  CountAndSave(1, _dailyAchievementsManager);
}

}  // namespace game
