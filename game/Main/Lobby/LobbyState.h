#pragma once
// The lobby with its map. Not built yet: entering it logs that it is missing
// and the game rests there (PendingState.h).
#include "Main/Core/PendingState.h"
#include "Main/Lobby/LobbyOpenState.h"

namespace game {

class LobbyState final : public PendingState {
 public:
  game::LobbyOpenState lobbyOpenState = game::LobbyOpenState::None;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyState, "Game.Lobby.LobbyState")
PD_REGISTER_STATE(game::LobbyState)
