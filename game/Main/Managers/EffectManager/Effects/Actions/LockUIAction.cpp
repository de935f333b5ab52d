/*
 * The lock key is the type LockUIAction, not the instance, so the object that unlocks need not be
 * the one that locked.
 */
#include "Main/Managers/EffectManager/Effects/Actions/LockUIAction.h"

#include <typeindex>

#include "Main/Managers/InputManager/InputManager.h"

namespace game {

void LockUIAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&LockUIAction::_inputManager);
}

bool LockUIAction::Do() {
  if (_inputManager == nullptr) return true;
  if (_isLocked) {
    _inputManager->LockTouches(typeid(LockUIAction));
  } else {
    _inputManager->UnlockTouches(typeid(LockUIAction));
  }
  return true;
}

}  // namespace game
