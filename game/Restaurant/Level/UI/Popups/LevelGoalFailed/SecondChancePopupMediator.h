#pragma once
// The offer after a broken secondary goal (SecondChancePopup): its continue
// resumes the level and then gives burnt food a second chance.
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupMediator.h"

namespace game {

class SecondChancePopupMediator : public LevelGoalFailedPopupMediator {
 protected:
  void ApplyContinue(GameManager& gameManager) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SecondChancePopupMediator, "Game.Restaurant.SecondChancePopupMediator")
