#pragma once
// A customer waiting unseen for its turn to walk in: hidden, it asks the
// customers module once a frame whether it may go.
#include "Main/Core/Inject.h"
#include "Restaurant/Level/Client/States/ClientState.h"

namespace game {

class ClientModule;

class WaitForEmptyPlaceState : public ClientState {
 public:
  explicit WaitForEmptyPlaceState(ClientModule* clientModule) : _clientModule(clientModule) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void OnPostTick();

  ClientModule* _clientModule;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WaitForEmptyPlaceState, "Game.Restaurant.WaitForEmptyPlaceState")
