#pragma once
// Daily task tracker (Lobby): one count per life sent to a friend; saved at once.
#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class DailyAchievementsManager;
class LivesManager;

class SendLivesToUniqPlayersDailyTask : public DailyAchievementsBaseTask {
 public:
  SendLivesToUniqPlayersDailyTask() { _trackType = DailyAchievementsTaskTrackType::Lobby; }

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  LivesManager* _livesManager = nullptr;

 private:
  void OnSendLife();
};

}  // namespace game
