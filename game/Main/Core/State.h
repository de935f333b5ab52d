#pragma once
// Base of the game-flow states. A state cached by its class is reused every
// time the flow returns to it, so it resets its fields in Initialize.
#include "Main/Core/Arguments.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"

namespace game {

class State : public virtual IInjectable, public virtual IDisposable {
 public:
  // With parameters (StateManager::StateParameters); empty in the base, and
  // it does not call Initialize().
  virtual void Initialize(const Arguments& args) { (void)args; }
  virtual void Initialize() = 0;
  void Dispose() override = 0;
};

}  // namespace game
