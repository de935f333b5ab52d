/*
 * Raises session counters when a GAME_END_DECISION is Fail. The total goes up first, then at most
 * one cause counter, picked from the end reason and the level's settings. Without a session
 * manager nothing is counted.
 */
#include "Restaurant/Level/Modules/Goals/LoseDetectorModule.h"

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void LoseDetectorModule::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&LoseDetectorModule::_gameManager, &LoseDetectorModule::_sessionManager);
}

void LoseDetectorModule::Initialize() {
  _gameManager->GAME_END_DECISION.Add({this, &LoseDetectorModule::OnGameEndDecision});
}

void LoseDetectorModule::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->GAME_END_DECISION.Remove({this, &LoseDetectorModule::OnGameEndDecision});
}

void LoseDetectorModule::OnGameEndDecision(GameEndDecision decision) {
  if (decision != GameEndDecision::Fail || _sessionManager == nullptr) return;
  SessionLocalInfo& info = _sessionManager->LocalInfo;
  info.TutorialLoseCount += 1;
  const GameModel& model = _gameManager->Model();
  // A failed secondary goal is never charged to the main goal: kinds other than DontBurn raise the
  // total only, and the return skips the switch.
  if (model.EndReason == GameEndReason::FailSecondGoal) {
    if (model.Info.SecondaryGoal == SecondaryGoalType::DontBurn) info.TutorialHintDontBurnLose += 1;
    return;
  }
  switch (model.Info.MainGoal) {
    case MainGoalType::Likes:
      info.TutorialHintLikesLose += 1;
      break;
    case MainGoalType::Dishes:
      info.TutorialHintDishesLose += 1;
      break;
    case MainGoalType::Coins:
      info.TutorialHintCoinsLose += 1;
      break;
  }
}

}  // namespace game
