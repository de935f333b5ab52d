#pragma once
// A machine with one current state: a change leaves the current one (when
// there is one) and enters the new one, even when it is the same state.
#include "Main/Map/LevelDots/BaseState.h"

namespace game {

class BaseStateMachine {
 public:
  virtual ~BaseStateMachine() = default;

  BaseState* State() const { return _state; }
  virtual void ChangeState(BaseState* state) {
    if (_state != nullptr) _state->Exit();
    _state = state;
    if (_state != nullptr) _state->Enter();
  }

 private:
  BaseState* _state = nullptr;
};

}  // namespace game
