/*
 * Listens to GAME_END_DECISION from Initialize to Dispose and turns each decision into at most one
 * rating call on the DDAManager. The module stores no rating or earlier decision itself.
 */
#include "Restaurant/Level/Modules/DDA/DDAGamePlayModule.h"

#include "Main/Core/Callback.h"

namespace game {

void DDAGamePlayModule::Initialize() {
  if (_gameManager != nullptr)
    _gameManager->GAME_END_DECISION.Add(
        Callback<GameEndDecision>(this, &DDAGamePlayModule::OnGameEndDecision));
}

void DDAGamePlayModule::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->GAME_END_DECISION.Remove(
        Callback<GameEndDecision>(this, &DDAGamePlayModule::OnGameEndDecision));
}

void DDAGamePlayModule::OnGameEndDecision(GameEndDecision decision) {
  UpdateRating(decision);
}

void DDAGamePlayModule::UpdateRating(GameEndDecision decision) {
  // A level that is not mandatory leaves here before the decision is looked at.
  if (_ddaManager == nullptr || _userManager == nullptr || !_userManager->IsMandatoryLevel(_info.Index))
    return;
  switch (decision) {
    case GameEndDecision::Win:
      // The band is asked for before the rating is touched, so the band in which the level was won
      // decides between reset and add.
      if (_ddaManager->GetCurrentRatingGroup(_info) == Difficulty::Blocked) {
        _ddaManager->ResetRating();
      } else {
        _ddaManager->AddRating(_info);
      }
      break;
    case GameEndDecision::Restart:
    case GameEndDecision::GoToLobbyFailed:
      _ddaManager->SubtractRating(_info);
      break;
    default:  // Continue, Fail, GoToLobby, ShowRestart
      break;
  }
}

}  // namespace game
