#pragma once
// Why the lobby opens: after a win, after a loss, or at the start.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class LobbyOpenState : int32_t { None = 0, Win = 1, Lose = 2, FirstOpen = 3 };

}  // namespace game

PD_ENUM_NAMES(game::LobbyOpenState, "Game.Lobby.LobbyOpenState", {"None", game::LobbyOpenState::None},
              {"Win", game::LobbyOpenState::Win}, {"Lose", game::LobbyOpenState::Lose},
              {"FirstOpen", game::LobbyOpenState::FirstOpen})
