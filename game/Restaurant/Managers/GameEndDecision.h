#pragma once
// The player's answer at the end of a level, sent by the level popups.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GameEndDecision : int32_t {
  Win = 0,              // collects a won level
  Continue = 1,         // continues after a failed goal
  Restart = 2,          // restarts the level
  Fail = 3,             // declines the continue offer
  GoToLobby = 4,        // quits the running level
  GoToLobbyFailed = 5,  // closes the final failed popup or the restart popup
  ShowRestart = 6,      // asks for the restart popup from the final failed popup
};

}  // namespace game

PD_ENUM_NAMES(game::GameEndDecision, "Game.Restaurant.GameEndDecision", {"Win", game::GameEndDecision::Win},
              {"Continue", game::GameEndDecision::Continue}, {"Restart", game::GameEndDecision::Restart},
              {"Fail", game::GameEndDecision::Fail}, {"GoToLobby", game::GameEndDecision::GoToLobby},
              {"GoToLobbyFailed", game::GameEndDecision::GoToLobbyFailed},
              {"ShowRestart", game::GameEndDecision::ShowRestart})
