/*
 * Plays the leaving animation, waits out a delay, walks to the side and then hands over to
 * DestroyClientState. The delay advances only through this state's fixed tick subscription, so
 * leaving the state early also stops the pending walk.
 */
#include "Restaurant/Level/Client/States/MoveFromPlaceState.h"

#include "Main/Core/Timer.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/DestroyClientState.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/LevelView.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace game {

void MoveFromPlaceState::Initialize() {
  _timer->FIXED_TICK.Add({this, &MoveFromPlaceState::OnFixedTick});
  const bool failed = _reason == OrderCompleteReason::Fail;
  _client->Model().PlayAnimation(failed ? ClientAnimation::Walk_Angry : ClientAnimation::Walk_Like, kOrder);
  _timerDelayer.DelayAction(failed ? kDelayBeforeStart : kPauseForMove, [this] { StartWalk(); });
}

void MoveFromPlaceState::OnFixedTick() {
  _timerDelayer.Tick();
}

void MoveFromPlaceState::StartWalk() {
  if (_levelView == nullptr) return;
  engine::Transform* side = _client->Model().IsMoveFromLeft ? _levelView->RightSide : _levelView->LeftSide;
  if (side == nullptr) return;
  // The callback captures the controller instead of this state, because the switch it makes ends
  // this state.
  ClientController* client = _client;
  WalkTo(side->Position()).OnComplete([client] { client->SwitchToState<DestroyClientState>(); });
}

void MoveFromPlaceState::Dispose() {
  _timer->FIXED_TICK.Remove({this, &MoveFromPlaceState::OnFixedTick});
  _timerDelayer.Dispose();
  _client->Model().PlayAnimation(ClientAnimation::Walk_Happy, kOrder);
  if (ClientView* view = View()) {
    LevelTweens::Kill(*view);
    // WalkTo sets the transform as the tween's target, so killing by transform stops a walk that
    // is still under way.
    engine::Tweens::Kill(view->GetTransform());
  }
}

}  // namespace game
