#pragma once
// A seated customer waiting for its order. Sitting down opens the seat's
// order (READY_FOR_ORDER true); the customer watches its patience, plays the
// impatience cues (the waiting animation restarting every few seconds above
// 10 s, once more at 10 s, its end-of-patience sound at 5 s), and gets up:
// unserved at once when patience runs out, served one second of running time
// after its last dish (ORDER_COMPLETE Success or Fail). Getting up closes the
// order (READY_FOR_ORDER false).
#include <memory>

#include "Restaurant/Level/Client/States/ClientState.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class OrderModel;

class ReadyForOrderState : public ClientState {
 public:
  // The sound at the end of patience: the character's name and this.
  static constexpr const char* kPattern = "{0}EndWaiting";
  // Seconds a served customer stays seated.
  static constexpr float kDelayBeforeComplete = 1.0f;
  static constexpr float kEndSoundDuration = 5.0f;
  static constexpr float kEndAnimationDuration = 10.0f;

  // args[0]: whether the arrival sound plays (true without it).
  void Initialize(const Arguments& args) override;
  // With the arrival sound.
  void Initialize() override;
  void Dispose() override;

  float EndWaitingOrderTime() const { return _endWaitingOrderTime; }

 private:
  void Enter(bool isSound);
  void OnOrderCompleted(int placeIndex, OrderCompleteReason reason);
  void ProcessWaitForFail();
  void ProcessWaitForSuccess();
  void ProcessAnimation();
  // Served when every dish is, else not; ends this state.
  void Complete();

  std::shared_ptr<OrderModel> _orderModel;
  float _endWaitingOrderTime = 0;
  bool _animationEndStarted = false;
  bool _isSoundPlay = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ReadyForOrderState, "Game.Restaurant.ReadyForOrderState")
