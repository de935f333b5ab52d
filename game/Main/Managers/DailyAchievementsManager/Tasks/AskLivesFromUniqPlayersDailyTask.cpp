/*
 * Adds one to its task for each ASK_FOR_LIVES signal, from Initialize until Dispose.
 */
#include "Main/Managers/DailyAchievementsManager/Tasks/AskLivesFromUniqPlayersDailyTask.h"

#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"

namespace game {

void AskLivesFromUniqPlayersDailyTask::CollectInjectFields(Inject& inject) const {
  DailyAchievementsBaseTask::CollectInjectFields(inject);
  inject.Fields(&AskLivesFromUniqPlayersDailyTask::_dailyAchievementsManager,
                &AskLivesFromUniqPlayersDailyTask::_livesManager);
}

void AskLivesFromUniqPlayersDailyTask::Initialize() {
  // The managers must be injected before this runs; without LivesManager the tracker stays
  // unsubscribed and counts nothing.
  if (_livesManager != nullptr)
    _livesManager->ASK_FOR_LIVES.Add({this, &AskLivesFromUniqPlayersDailyTask::OnAskForLives});
}

void AskLivesFromUniqPlayersDailyTask::Dispose() {
  // Names the same object and handler as Add, so that no signal reaches this tracker after it is
  // gone.
  if (_livesManager != nullptr)
    _livesManager->ASK_FOR_LIVES.Remove({this, &AskLivesFromUniqPlayersDailyTask::OnAskForLives});
}

void AskLivesFromUniqPlayersDailyTask::OnAskForLives() {
  CountAndSave(1, _dailyAchievementsManager);
}

}  // namespace game
