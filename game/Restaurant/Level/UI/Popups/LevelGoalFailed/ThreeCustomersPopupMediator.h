#pragma once
// The offer after a customers level's missed main goal (GoalNotReached,
// ThreeCustomersPopup): three more customers, or the ad reward's number (at
// least one), fly to the goal HUD, whose count-up continues the level.
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"

namespace game {

class ThreeCustomersPopupMediator : public BaseLevelFailedPopupMediator {
 protected:
  void CreateModel(LevelGoalFailedPopupModel& model) override;
  void ApplyBooster(GameManager& gameManager) override;
  void ApplyADSBooster(GameManager& gameManager) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ThreeCustomersPopupMediator, "Game.Restaurant.ThreeCustomersPopupMediator")
