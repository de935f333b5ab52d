/*
 * Keeps a customer's view inactive and, after every tick, asks the customers module to let it go.
 */
#include "Restaurant/Level/Client/States/WaitForEmptyPlaceState.h"

#include "Main/Core/Timer.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientModule.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "engine/Scene/Transform.h"

namespace game {

void WaitForEmptyPlaceState::Initialize() {
  _timer->POST_TICK.Add({this, &WaitForEmptyPlaceState::OnPostTick});
  if (ClientView* view = View()) {
    view->SetIsActive(false);
    const engine::Vector3 position = view->GetTransform()->Position();
    // The target becomes the spot where the view already stands, with z dropped.
    _client->TargetPosition = {position.x, position.y};
  }
}

void WaitForEmptyPlaceState::Dispose() {
  // Must mirror the Add in Initialize: the subscription holds a raw pointer to this state, which
  // is freed once it ends.
  _timer->POST_TICK.Remove({this, &WaitForEmptyPlaceState::OnPostTick});
  if (ClientView* view = View()) view->SetIsActive(true);
}

void WaitForEmptyPlaceState::OnPostTick() {
  // May send the customer on its way, which ends (and frees) this state:
  // nothing may follow.
  if (_clientModule != nullptr) _clientModule->TryToGenerateClient(*_client);
}

}  // namespace game
