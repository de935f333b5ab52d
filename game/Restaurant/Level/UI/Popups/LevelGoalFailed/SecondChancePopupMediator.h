#pragma once
// The offer after a broken secondary goal (SecondChancePopup): the second
// chance continues the level at once and gives the broken goal a fresh start.
// Its failure is the broken goal (YouBurned, ThrowAway or LoseCustomer).
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"

namespace game {

class SecondChancePopupMediator : public BaseLevelFailedPopupMediator {
 protected:
  void CreateModel(LevelGoalFailedPopupModel& model) override;
  void ApplyBooster(GameManager& gameManager) override;
  void ApplyADSBooster(GameManager& gameManager) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SecondChancePopupMediator, "Game.Restaurant.SecondChancePopupMediator")
