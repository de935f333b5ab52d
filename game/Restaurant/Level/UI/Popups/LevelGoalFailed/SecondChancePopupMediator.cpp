/*
 * Answers a broken secondary goal; an owned, bought or ad-won second chance takes the same path.
 */
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/SecondChancePopupMediator.h"

#include "Restaurant/Managers/GameManager.h"

namespace game {

void SecondChancePopupMediator::CreateModel(LevelGoalFailedPopupModel& model) {
  model.BoosterType = BoosterType::SecondChance;
  // Converts by number: goal value 3 becomes LoseCustomer, so the two enums must keep matching
  // values.
  model.FailedType = static_cast<FailedType>(static_cast<int>(LevelInfoOfLevel().SecondaryGoal));
}

void SecondChancePopupMediator::ApplyBooster(GameManager& gameManager) {
  // The level is told to continue before the booster is selected.
  gameManager.FireGameEndDecision(GameEndDecision::Continue);
  gameManager.FireSelectBooster(BoosterType::SecondChance);
}

void SecondChancePopupMediator::ApplyADSBooster(GameManager& gameManager) {
  ApplyBooster(gameManager);
}

}  // namespace game
