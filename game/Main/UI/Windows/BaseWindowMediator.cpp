/*
 * Gives window mediators their injected managers and routes closing, the top-window test and the
 * back key through them. Each call tolerates a missing manager: closing and subscribing do
 * nothing, and IsLastWindow answers false.
 */
#include "Main/UI/Windows/BaseWindowMediator.h"

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void BaseWindowMediator<void>::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&BaseWindowMediator::_windowManager, &BaseWindowMediator::_inputManager,
                &BaseWindowMediator::_hintManager);
}

void BaseWindowMediator<void>::CloseThis() {
  if (_windowManager != nullptr) _windowManager->Close(this);
}

bool BaseWindowMediator<void>::IsLastWindow() const {
  return _windowManager != nullptr && _windowManager->IsLast(this);
}

void BaseWindowMediator<void>::SubscribeBackButton() {
  if (_inputManager == nullptr) return;
  const Callback<> handler(this, &BaseWindowMediator::BackButtonClick);
  // Removing first keeps a single subscription when this is called twice; otherwise one key press
  // would reach BackButtonClick twice. Removal works with a freshly built Callback, since it names
  // the same object and method.
  _inputManager->BACK_BUTTON_CLICKED.Remove(handler);
  _inputManager->BACK_BUTTON_CLICKED.Add(handler);
}

void BaseWindowMediator<void>::UnsubscribeBackButton() {
  if (_inputManager != nullptr)
    _inputManager->BACK_BUTTON_CLICKED.Remove({this, &BaseWindowMediator::BackButtonClick});
}

}  // namespace game
