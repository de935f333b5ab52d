/*
 * Places, tints and switches the dimmer, and turns a tap on it into a close of its owner. Show
 * subscribes to the view's taps and to the manager's SET_INPUT, and Hide undoes both.
 * ProcessPosition sets the owner that a later tap reads.
 */
#include "Main/Managers/WindowManager/BackgroundMediator.h"

#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void BackgroundMediator::CollectInjectFields(Inject& inject) const {
  Mediator<BackgroundView>::CollectInjectFields(inject);
  inject.Fields(&BackgroundMediator::_windowManager);
}

void BackgroundMediator::Show() {
  if (BackgroundView* view = View()) view->CLICKED.Add({this, &BackgroundMediator::OnBackgroundClicked});
  if (_windowManager != nullptr) _windowManager->SET_INPUT.Add({this, &BackgroundMediator::OnSetInput});
  if (BackgroundView* view = View()) view->SetIsActive(false);
}

void BackgroundMediator::Hide() {
  // The view may be gone already (the scene closed before the service).
  if (BackgroundView* view = View()) view->CLICKED.Remove({this, &BackgroundMediator::OnBackgroundClicked});
  if (_windowManager != nullptr) _windowManager->SET_INPUT.Remove({this, &BackgroundMediator::OnSetInput});
}

void BackgroundMediator::ProcessPosition(BaseWindowMediator<void>* lastMediator,
                                         BaseWindowMediator<void>* mediatorForSiblingIndex) {
  BackgroundView* view = View();
  if (view == nullptr || lastMediator == nullptr || mediatorForSiblingIndex == nullptr) return;
  const bool wasActive = view->IsActive();
  // Switched off while it is tinted and moved, then put back to its former state: moving the
  // dimmer does not decide whether it is visible, SET_INPUT does.
  view->SetIsActive(false);
  _lastMediator = lastMediator;
  view->SetBackground(lastMediator->GetAlphaBackground());
  const int windowIndex = mediatorForSiblingIndex->GetSiblingIndex();
  // A negative index leaves the dimmer where it stands, though owner and tint have changed
  // already.
  if (windowIndex >= 0) {
    engine::Transform* dimmer = view->GetTransform();
    // Standing above the window the dimmer takes the window's place; standing
    // below it, the place just before the window.
    const int dimmerIndex = dimmer->GetSiblingIndex();
    // Dimmer at 5, window at 3: it takes 3 and the window moves up. Dimmer at 1, window at 4:
    // taking the dimmer out shifts the window to 3, so 3 is the place before it.
    dimmer->SetSiblingIndex(dimmerIndex > windowIndex ? windowIndex : windowIndex - 1);
  }
  view->SetIsActive(wasActive);
}

void BackgroundMediator::OnSetInput(bool value) {
  if (BackgroundView* view = View()) view->SetIsActive(!value);
}

void BackgroundMediator::OnBackgroundClicked() {
  if (_lastMediator == nullptr || !_lastMediator->IsAccessClose()) return;
  BaseWindowMediator<void>* owner = _lastMediator;
  if (_windowManager != nullptr) _windowManager->Close(owner);
  // Until the next ProcessPosition names an owner, further taps do nothing.
  _lastMediator = nullptr;
}

}  // namespace game
