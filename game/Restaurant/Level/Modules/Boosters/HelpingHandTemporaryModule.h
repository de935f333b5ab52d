#pragma once
// The timed helping hand: the helping hand while the level's timed-booster
// clock runs. At its end (unless the permanent helping hand was chosen too)
// its booster leaves the level's choice and the hand stops.
//
// Injected: GameManager, Timer.
#include "Restaurant/Level/Modules/Boosters/HelpingHandModule.h"

namespace game {

class HelpingHandTemporaryModule : public HelpingHandModule {
 protected:
  void OnPOST_TICK() override;
  void OnBoosterSelected(BoosterType booster) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HelpingHandTemporaryModule, "Game.Restaurant.HelpingHandTemporaryModule")
