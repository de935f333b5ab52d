/*
 * Moves a daily task on by one each time the lives manager reports a sent life. It listens from
 * Initialize until Dispose, which must come before the tracker is destroyed.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/SendLivesToUniqPlayersDailyTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"

namespace game {

void SendLivesToUniqPlayersDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&SendLivesToUniqPlayersDailyTask::_dailyAchievementsManager,
                &SendLivesToUniqPlayersDailyTask::_livesManager);
}

void SendLivesToUniqPlayersDailyTask::Initialize() {
  if (_livesManager != nullptr)
    _livesManager->SEND_LIFE.Add({this, &SendLivesToUniqPlayersDailyTask::OnSendLife});
}

void SendLivesToUniqPlayersDailyTask::Dispose() {
  if (_livesManager != nullptr)
    _livesManager->SEND_LIFE.Remove({this, &SendLivesToUniqPlayersDailyTask::OnSendLife});
}

void SendLivesToUniqPlayersDailyTask::OnSendLife() {
  // The event names no recipient, so two sends count 2 whoever receives them.
  CountAndSave(1, _dailyAchievementsManager);
}

}  // namespace game
