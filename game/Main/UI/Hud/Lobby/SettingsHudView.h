#pragma once
// The view of the settings button ("Huds/Settings"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class SettingsHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SettingsHudView, "Game.UI.SettingsHudView")
