#pragma once
// The view of the customers button ("Huds/LobbyCustomersButton"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class LobbyCustomersButtonHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyCustomersButtonHudView, "Game.UI.LobbyCustomersButtonHudView")
