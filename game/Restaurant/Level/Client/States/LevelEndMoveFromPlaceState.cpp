/*
 * Sends a customer off towards the nearer side point when the level ends. The walk has no
 * completion callback, so arriving neither switches the state nor removes the customer.
 */
#include "Restaurant/Level/Client/States/LevelEndMoveFromPlaceState.h"

#include <cmath>

#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/LevelView.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Transform.h"

namespace game {

void LevelEndMoveFromPlaceState::Initialize() {
  ClientView* view = View();
  if (view != nullptr && _levelView != nullptr && _levelView->LeftSide != nullptr &&
      _levelView->RightSide != nullptr) {
    engine::Transform* transform = view->GetTransform();
    const engine::Vector3 at = transform->Position();
    const engine::Vector3 left = _levelView->LeftSide->Position();
    const engine::Vector3 right = _levelView->RightSide->Position();
    const float toLeft = engine::Vector2::Distance({at.x, at.y}, {left.x, left.y});
    const float toRight = engine::Vector2::Distance({at.x, at.y}, {right.x, right.y});
    // With the customer at x 1 and the sides at -5 and 5 on the same height, the distances are 6
    // and 4, so it goes right.
    const bool goLeft = toLeft < toRight;  // the right side on a tie
    engine::Vector3 scale = transform->LocalScale();
    // Taking the absolute value first makes the sign depend on the direction alone, so a view that
    // is already mirrored is not flipped back.
    scale.x = goLeft ? -std::fabs(scale.x) : std::fabs(scale.x);
    transform->SetLocalScale(scale);
    WalkTo(goLeft ? left : right);
  }
  _client->Model().PlayAnimation(ClientAnimation::Walk_Like, kOrder);
}

void LevelEndMoveFromPlaceState::Dispose() {
  _client->Model().PlayAnimation(ClientAnimation::Walk_Like, kOrder);
  if (ClientView* view = View()) LevelTweens::Kill(*view);
}

}  // namespace game
