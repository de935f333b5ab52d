#pragma once
// The offer after a customers level's failed main goal (ThreeCustomersPopup):
// its continue lets three more customers in and flies them to the goal HUD.
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupMediator.h"

namespace game {

class ThreeCustomersPopupMediator : public LevelGoalFailedPopupMediator {
 protected:
  void ApplyContinue(GameManager& gameManager) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ThreeCustomersPopupMediator, "Game.Restaurant.ThreeCustomersPopupMediator")
