/*
 * Walks a customer to its seat and on arrival switches to ReadyForOrderState, without arguments so
 * that the arrival sound plays. Unlike ImmediateMoveToPlaceState it sets no look, so the view
 * needs one beforehand.
 */
#include "Restaurant/Level/Client/States/MoveToPlaceState.h"

#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/ReadyForOrderState.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/LevelView.h"
#include "engine/Scene/Transform.h"

namespace game {

void MoveToPlaceState::Initialize() {
  _client->Model().PlayAnimation(ClientAnimation::Walk_Happy, kOrder);
  const int seat = _client->Model().PlaceIndex;
  // The range is checked before the element is read; without a usable place no walk begins.
  if (_levelView == nullptr || seat < 0 || seat >= static_cast<int>(_levelView->ClientPlaces.size()) ||
      _levelView->ClientPlaces[static_cast<size_t>(seat)] == nullptr)
    return;
  ClientController* client = _client;
  WalkTo(_levelView->ClientPlaces[static_cast<size_t>(seat)]->Position()).OnComplete([client] {
    client->SwitchToState<ReadyForOrderState>();
  });
}

void MoveToPlaceState::Dispose() {
  if (ClientView* view = View()) LevelTweens::Kill(*view);
}

}  // namespace game
