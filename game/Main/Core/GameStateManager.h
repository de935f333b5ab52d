#pragma once
#include "Main/Core/GameState.h"
#include "Main/Core/StateManager.h"

namespace game {

// The game's state machine, installed in the context.
class GameStateManager : public StateManager<GameState> {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameStateManager, "Game.Core.GameStateManager")
