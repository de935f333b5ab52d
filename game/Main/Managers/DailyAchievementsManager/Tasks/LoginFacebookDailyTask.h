#pragma once
// Daily task tracker (Lobby): one count when it starts while the player is logged in to the social network,
// and one per login; saved at once. Trackers are made anew at each lobby entry, so a logged-in player's task
// moves on once per entry.
#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class DailyAchievementsManager;
class FacebookManager;

class LoginFacebookDailyTask : public DailyAchievementsBaseTask {
 public:
  LoginFacebookDailyTask() { _trackType = DailyAchievementsTaskTrackType::Lobby; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  FacebookManager* _facebookManager = nullptr;

 private:
  void OnLogin();
};

}  // namespace game
