/*
 * Shows the combo view at the given position and ends the action when the view raises COMPLETE. Do
 * creates and links the view, and Dispose unlinks and releases it through a weak reference, so a
 * view already destroyed is skipped.
 */
#include "Main/Managers/EffectManager/Effects/ComboEffectAction.h"

#include <utility>

#include "Main/Managers/EffectManager/Effects/ComboEffect.h"
#include "engine/Scene/Transform.h"

namespace game {

ComboEffectAction::ComboEffectAction(const engine::Vector3& position, Arguments args)
    : _position(position), _args(std::move(args)) {}

bool ComboEffectAction::Do() {
  ComboEffect* view = CreateRectTransformEffect<ComboEffect>();
  if (view == nullptr) {
    OnAnimationCompleted();
    return false;
  }
  _effect = view;
  view->GetTransform()->SetAsLastSibling();
  if (_uiLinkManager != nullptr) _uiLinkManager->Link(UILinkKey::ComboParticle, view->GetTransform());
  // The listener is attached before Init starts the banner, so its completion has a receiver.
  view->COMPLETE.Add({this, &EffectAction::OnAnimationCompleted});
  view->SetPosition(_position);
  view->Init(_args);
  if (_spriteManager != nullptr) view->SetImage(_spriteManager->GetCurrentCoins());
  return false;
}

void ComboEffectAction::Dispose() {
  if (ComboEffect* view = _effect.Get()) {
    // The link goes before the view it points to is released.
    if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::ComboParticle);
    ReleaseCompletingView(view);
  }
  _effect = nullptr;
  EffectAction::Dispose();
}

}  // namespace game
