#pragma once
// Base of the long-lived services. Initialize marks the service initialised;
// an override that does not call the base leaves it unmarked, so the
// initialisation state initialises it (again). Dispose undoes what Initialize
// subscribed and must tolerate a second call: an object installed under two
// keys is disposed once per key.
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"

namespace game {

class GameConfig;

class Manager : public virtual IInjectable, public virtual IDisposable {
 public:
  bool IsInitialized() const { return _isInitialized; }
  void SetInitialized(bool initialized) { _isInitialized = initialized; }

  // gameConfig is absent for the plug-in managers at start.
  virtual void Initialize(const GameConfig* gameConfig);
  void Dispose() override = 0;

 private:
  bool _isInitialized = false;
};

}  // namespace game
