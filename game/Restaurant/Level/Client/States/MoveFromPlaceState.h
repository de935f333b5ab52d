#pragma once
// A customer getting up and walking out to the far side from where it came:
// angry at once when unserved, happy half a second later when served. Its
// walk's end removes it.
#include "Main/Core/TimerDelayer.h"
#include "Restaurant/Level/Client/States/ClientState.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class MoveFromPlaceState : public ClientState {
 public:
  static constexpr float kDelayBeforeStart = 0;
  static constexpr int kOrder = 0;
  // A served customer lingers this long before walking.
  static constexpr float kPauseForMove = 0.5f;

  explicit MoveFromPlaceState(OrderCompleteReason reason) : _reason(reason) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void OnFixedTick();
  void StartWalk();

  OrderCompleteReason _reason;
  TimerDelayer _timerDelayer;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoveFromPlaceState, "Game.Restaurant.MoveFromPlaceState")
