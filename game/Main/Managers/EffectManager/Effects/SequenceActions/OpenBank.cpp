/*
 * Opens the bank popup as one step of a queue and holds the queue until that popup closes. Do
 * returns true when there is nothing to wait for; otherwise OnWindowClosed completes the action.
 */
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenBank.h"

#include <stdexcept>
#include <typeindex>

#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void OpenBank::CollectInjectFields(Inject& inject) const {
  inject.Fields(&OpenBank::_windowManager, &OpenBank::_inputManager, &OpenBank::_purchaseDealManager);
}

bool OpenBank::Do() {
  if (_purchaseDealManager == nullptr || !_purchaseDealManager->IsPurchaseDealAvailable() ||
      _windowManager == nullptr)
    return true;
  try {
    _windowManager->Open(WindowPopUp::BankPopUp, _args);
  } catch (const std::out_of_range&) {
    // Not registered yet: the same as not opened.
  }
  // Added even when Open threw; the IsOpen check below then takes the handler off again and ends
  // the step.
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &OpenBank::OnWindowClosed});
  _isSubscribed = true;
  if (_inputManager != nullptr) _inputManager->UnlockTouches(typeid(OpenBank));
  // A bank that did not open is not waited for.
  if (!_windowManager->IsOpen(WindowPopUp::BankPopUp)) {
    Unsubscribe();
    return true;
  }
  return false;
}

// The event reports every window's close, so others are filtered out. Unsubscribing before
// Complete keeps a second close from completing the step twice.
void OpenBank::OnWindowClosed(WindowPopUp window) {
  if (window != WindowPopUp::BankPopUp || !_isSubscribed) return;
  Unsubscribe();
  Complete(true);
}

void OpenBank::Unsubscribe() {
  if (_isSubscribed && _windowManager != nullptr) _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &OpenBank::OnWindowClosed});
  _isSubscribed = false;
}

void OpenBank::Dispose() {
  Unsubscribe();
  ActionBase::Dispose();
}

}  // namespace game
