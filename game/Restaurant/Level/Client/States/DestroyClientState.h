#pragma once
// A customer whose exit walk ended: the customers module takes it away.
#include "Restaurant/Level/Client/States/ClientState.h"

namespace game {

class DestroyClientState : public ClientState {
 public:
  void Initialize() override;
  void Dispose() override {}
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DestroyClientState, "Game.Restaurant.DestroyClientState")
