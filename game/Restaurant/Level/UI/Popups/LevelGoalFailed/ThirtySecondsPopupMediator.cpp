/*
 * Names the timer failure and selects the booster that matches how the player paid: ThirtySeconds
 * when owned or bought, TenSeconds for an ad. No GameEndDecision is fired from here.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/ThirtySecondsPopupMediator.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void ThirtySecondsPopupMediator::CreateModel(LevelGoalFailedPopupModel& model) {
  model.BoosterType = BoosterType::ThirtySeconds;
  model.FailedType = FailedType::TimerIsOver;
}

void ThirtySecondsPopupMediator::ApplyBooster(GameManager& gameManager) {
  gameManager.FireSelectBooster(BoosterType::ThirtySeconds);
}

void ThirtySecondsPopupMediator::ApplyADSBooster(GameManager& gameManager) {
  gameManager.FireSelectBooster(BoosterType::TenSeconds);
}

}  // namespace game
