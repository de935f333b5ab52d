#pragma once
// Scaffolding for a game-flow state whose own work is not built yet: entering
// it logs an error on the Core channel naming it, and it does nothing else;
// the flow rests there.
#include "Main/Core/GameState.h"

namespace game {

class PendingState : public GameState {
 public:
  using GameState::Initialize;
  void Initialize() override;
  void Dispose() override {}
};

}  // namespace game
