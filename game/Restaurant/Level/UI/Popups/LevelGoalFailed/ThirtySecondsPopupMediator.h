#pragma once
// The offer after a timer level's failed main goal (ThirtySecondsPopup): its
// continue flies thirty seconds to the goal HUD.
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupMediator.h"

namespace game {

class ThirtySecondsPopupMediator : public LevelGoalFailedPopupMediator {
 protected:
  void ApplyContinue(GameManager& gameManager) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ThirtySecondsPopupMediator, "Game.Restaurant.ThirtySecondsPopupMediator")
