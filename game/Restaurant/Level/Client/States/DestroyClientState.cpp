#include "Restaurant/Level/Client/States/DestroyClientState.h"

#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void DestroyClientState::Initialize() {
  // The customers module disposes this customer inside the call.
  _gameManager->FireDestroyClient(_client);
}

}  // namespace game
