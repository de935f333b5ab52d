#pragma once
// The view of the tournament button ("Huds/LobbyButtonTournament"): BaseLobbyHudView's parts, button and
// badge.
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace game {

class LobbyButtonTournamentHudView : public BaseLobbyHudView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonTournamentHudView, "Game.UI.LobbyButtonTournamentHudView")
