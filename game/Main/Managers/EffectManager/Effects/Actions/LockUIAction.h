#pragma once
// Locks or releases the touches under its own kind, so any later release
// step undoes any earlier lock step.
#include "Main/Core/ActionBase.h"
#include "Main/Core/Inject.h"

namespace game {

class InputManager;

class LockUIAction : public ActionBase {
 public:
  explicit LockUIAction(bool isLocked) : _isLocked(isLocked) {}
  bool IsLocked() const { return _isLocked; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  InputManager* _inputManager = nullptr;

 private:
  bool _isLocked;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LockUIAction, "Game.Effects.LockUIAction")
