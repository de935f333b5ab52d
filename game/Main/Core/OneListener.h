#pragma once
// The listener list behind most events of the game (timer ticks, action
// completion, state changes): callbacks with zero to four arguments, called in
// order by Invoke under the rules of BaseOneListener.
//
//   OneListener<> TICK;                       // a public event field
//   timer->TICK.Add({this, &LobbyModule::OnTick});
//   timer->TICK.Remove({this, &LobbyModule::OnTick});
//   OneListener<StateType, State*> CHANGE_STATE;
//   CHANGE_STATE.Invoke(type, state);
//
// The same callback added twice is held once (and moves to the end of the
// calling order); one Remove takes it out.
#include "Main/Core/BaseOneListener.h"
#include "Main/Core/Callback.h"

namespace game {

template <class... Args>
class OneListener : public BaseOneListener<Callback<Args...>> {
  static_assert(sizeof...(Args) <= 4, "one-listeners take zero to four arguments");

 public:
  using CallbackType = Callback<Args...>;

  void Invoke(Args... args) {
    this->Walk([&](const CallbackType& callback) { callback(args...); });
  }
};

}  // namespace game
