#pragma once
// The daily bonus button: shown from DailyBonusOpen on (that level
// included), opens the daily bonus popup.
//
// Injected: DailyBonusManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/DailyBonusHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class DailyBonusHudMediator : public LobbyWindowButtonHudMediator<DailyBonusHudView> {
 protected:
  WindowPopUp Window() const override { return WindowPopUp::DailyBonus; }
  bool IsAvailable() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyBonusHudMediator, "Game.UI.DailyBonusHudMediator")
