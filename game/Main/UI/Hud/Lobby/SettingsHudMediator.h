#pragma once
// The settings button: always shown (once the settings popup is built),
// opens it.
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"
#include "Main/UI/Hud/Lobby/SettingsHudView.h"

namespace game {

class SettingsHudMediator : public LobbyWindowButtonHudMediator<SettingsHudView> {
 protected:
  WindowPopUp Window() const override { return WindowPopUp::SettingsPopUp; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SettingsHudMediator, "Game.UI.SettingsHudMediator")
