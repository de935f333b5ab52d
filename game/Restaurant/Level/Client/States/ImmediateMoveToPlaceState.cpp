/*
 * Seats a customer without a walk: it applies the look, puts the view on the seat's point and goes
 * on to ReadyForOrderState within the same call. The false it passes on is what keeps the arrival
 * sound silent.
 */
#include "Restaurant/Level/Client/States/ImmediateMoveToPlaceState.h"

#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/ReadyForOrderState.h"
#include "Restaurant/Level/LevelView.h"
#include "engine/Scene/Transform.h"

namespace game {

void ImmediateMoveToPlaceState::Initialize() {
  const int seat = _client->Model().PlaceIndex;
  if (ClientView* view = View()) {
    view->SetClientAppearanceType(_customerType);
    // An index out of range or an empty place leaves the view where it stands, but the switch to
    // waiting below still happens.
    if (_levelView != nullptr && seat >= 0 && seat < static_cast<int>(_levelView->ClientPlaces.size()) &&
        _levelView->ClientPlaces[static_cast<size_t>(seat)] != nullptr) {
      const engine::Vector3 place = _levelView->ClientPlaces[static_cast<size_t>(seat)]->Position();
      const engine::Vector3 position = view->GetTransform()->Position();
      view->GetTransform()->SetPosition({place.x, place.y, position.z});
      _client->TargetPosition = {place.x, place.y};
    }
  }
  // Ends this state: nothing may follow.
  _client->SwitchToState<ReadyForOrderState>(Arguments(false));
}

}  // namespace game
