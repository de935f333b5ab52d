#pragma once
// A state that does nothing: the automated play tools switch to it to leave
// a level.
#include "Main/Core/GameState.h"

namespace game {

class GameEmptyState : public GameState {
 public:
  using GameState::Initialize;
  void Initialize() override {}
  void Dispose() override {}
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameEmptyState, "Game.States.GameEmptyState")
PD_REGISTER_STATE(game::GameEmptyState)
