#pragma once
// Daily task tracker (Lobby): one count per request for lives sent to friends; saved at once.
#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class DailyAchievementsManager;
class LivesManager;

class AskLivesFromUniqPlayersDailyTask : public DailyAchievementsBaseTask {
 public:
  AskLivesFromUniqPlayersDailyTask() { _trackType = DailyAchievementsTaskTrackType::Lobby; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  LivesManager* _livesManager = nullptr;

 private:
  void OnAskForLives();
};

}  // namespace game
