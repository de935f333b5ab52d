#pragma once
// The view of the gems-for-a-rewarded-ad button ("Huds/MoreDiamondsLobby"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class MoreDiamondsLobbyHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoreDiamondsLobbyHudView, "Game.UI.MoreDiamondsLobbyHudView")
