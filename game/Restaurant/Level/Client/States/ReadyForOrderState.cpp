/*
 * Runs a seated customer's wait, from opening the order to reporting its outcome. Two fixed tick
 * handlers take turns: ProcessWaitForFail watches the order's remaining Duration, and
 * ProcessWaitForSuccess replaces it once the seat's dishes are finished, to count out a short
 * delay. Both drive ProcessAnimation, and both unsubscribe before calling Complete, which ends
 * this state.
 */
#include "Restaurant/Level/Client/States/ReadyForOrderState.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Time.h"

namespace game {

void ReadyForOrderState::Initialize(const Arguments& args) {
  const bool* isSound = args.TryGet<bool>(0);
  // Only an explicit false silences the arrival; a missing argument counts as true.
  Enter(isSound == nullptr || *isSound);
}

void ReadyForOrderState::Initialize() {
  Enter(true);
}

void ReadyForOrderState::Enter(bool isSound) {
  _endWaitingOrderTime = 0;
  _animationEndStarted = false;
  _isSoundPlay = false;
  _client->Model().Time = 0;
  const int seat = _client->Model().PlaceIndex;
  // The orders module opens the seat's order at once.
  _gameManager->FireReadyForOrder(seat, true);
  // This lookup has to follow the call above, which opens the order. Without an order the model
  // stays null, and ProcessWaitForFail then never times out.
  std::shared_ptr<OrderController> order = _gameManager->Orders().FindShared(seat);
  _orderModel = order ? order->SharedModel() : nullptr;
  _gameManager->ORDER_COMPLETE.Add({this, &ReadyForOrderState::OnOrderCompleted});
  _client->Model().PlayAnimation(ClientAnimation::Action, ClientModel::kDefaultOrder);
  _timer->FIXED_TICK.Add({this, &ReadyForOrderState::ProcessWaitForFail});
  if (isSound && _audioManager != nullptr) _audioManager->PlaySound(SoundType::NewCustomerArrived);
}

void ReadyForOrderState::Dispose() {
  _gameManager->ORDER_COMPLETE.Remove({this, &ReadyForOrderState::OnOrderCompleted});
  _gameManager->FireReadyForOrder(_client->Model().PlaceIndex, false);
  // Either handler may be the subscribed one when the state is left, so both are removed.
  _timer->FIXED_TICK.Remove({this, &ReadyForOrderState::ProcessWaitForFail});
  _timer->FIXED_TICK.Remove({this, &ReadyForOrderState::ProcessWaitForSuccess});
  _orderModel.reset();
}

void ReadyForOrderState::OnOrderCompleted(int placeIndex, OrderCompleteReason reason) {
  // The event reports other seats and other reasons too, and those leave this wait untouched.
  if (reason != OrderCompleteReason::FinishAllDishes || placeIndex != _client->Model().PlaceIndex) return;
  _endWaitingOrderTime = kDelayBeforeComplete;
  // Taking the timeout handler off first means an order finished just before its time runs out
  // cannot fail during the closing delay.
  _timer->FIXED_TICK.Remove({this, &ReadyForOrderState::ProcessWaitForFail});
  _timer->FIXED_TICK.Add({this, &ReadyForOrderState::ProcessWaitForSuccess});
}

void ReadyForOrderState::ProcessWaitForFail() {
  ProcessAnimation();
  if (_orderModel == nullptr || _orderModel->Duration > 0) return;
  _timer->FIXED_TICK.Remove({this, &ReadyForOrderState::ProcessWaitForFail});
  Complete();
}

// With a fixed step of 0.02 and a time scale of 2, each tick takes 0.04 seconds off the delay. A
// pause holds the count, while ProcessAnimation still runs.
void ReadyForOrderState::ProcessWaitForSuccess() {
  // The only fixed-step counter that follows the time scale.
  if (!_gameManager->IsPaused())
    _endWaitingOrderTime -= engine::Time::FixedDeltaTime() * engine::Time::TimeScale();
  ProcessAnimation();
  if (_endWaitingOrderTime > 0) return;
  _timer->FIXED_TICK.Remove({this, &ReadyForOrderState::ProcessWaitForSuccess});
  Complete();
}

void ReadyForOrderState::Complete() {
  // The outcome comes from the order model, not from the handler that got here, and a missing
  // model counts as a failure.
  const bool served = _orderModel != nullptr && _orderModel->IsCompleted();
  // The customers module sends this customer out inside the call, which ends
  // this state: nothing may follow.
  _gameManager->FireOrderComplete(_client->Model().PlaceIndex,
                                  served ? OrderCompleteReason::Success : OrderCompleteReason::Fail);
}

void ReadyForOrderState::ProcessAnimation() {
  if (_orderModel == nullptr) return;
  const float duration = _orderModel->Duration;
  ClientModel& model = _client->Model();
  // The flag is set before the sound is looked up, so a character without one is logged once and
  // not on each tick.
  if (duration <= kEndSoundDuration && !_isSoundPlay) {
    _isSoundPlay = true;
    if (_audioManager != nullptr && View() != nullptr) {
      // The sound is found by name: Kylie gives KylieEndWaiting.
      const std::string name = engine::EnumName(View()->Type()) + "EndWaiting";
      if (auto sound = engine::EnumParseName<SoundType>(name)) {
        _audioManager->PlaySound(*sound);
      } else {
        Log::Warning(Channel::Restaurant, "No sound " + name);
      }
    }
  }
  // Near the end the animation restarts one last time, and the return then skips the periodic
  // restarts below.
  if (duration <= kEndAnimationDuration) {
    if (!_animationEndStarted) {
      _animationEndStarted = true;
      model.PlayAnimation(ClientAnimation::Action, ClientModel::kDefaultOrder);
    }
    return;
  }
  // If NextStateTime were 3 seconds, a 0.02 step would restart the animation about every 150
  // ticks.
  model.Time += engine::Time::FixedDeltaTime();
  if (model.Time >= model.NextStateTime) {
    model.Time = 0;
    model.PlayAnimation(ClientAnimation::Action, ClientModel::kDefaultOrder);
  }
  // Reached only while Duration is above kEndAnimationDuration, so if an order's time rises again,
  // the last restart and the sound can play anew when it next runs low.
  _animationEndStarted = false;
  _isSoundPlay = false;
}

}  // namespace game
