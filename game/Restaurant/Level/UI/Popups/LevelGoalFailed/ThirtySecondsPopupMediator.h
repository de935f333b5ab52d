#pragma once
// The offer after a timer level's missed main goal (TimerIsOver,
// ThirtySecondsPopup): thirty seconds, or ten for an ad, fly to the goal HUD,
// whose count-up continues the level.
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"

namespace game {

class ThirtySecondsPopupMediator : public BaseLevelFailedPopupMediator {
 protected:
  void CreateModel(LevelGoalFailedPopupModel& model) override;
  void ApplyBooster(GameManager& gameManager) override;
  void ApplyADSBooster(GameManager& gameManager) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ThirtySecondsPopupMediator, "Game.Restaurant.ThirtySecondsPopupMediator")
