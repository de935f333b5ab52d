/*
 * Forwards clicks on its button to OPEN_WINDOW while enabled; isAdditional is read on enabling, so
 * a later change has no effect until the next one.
 */
#include "Main/UI/TransitionBehaviour.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void TransitionBehaviour::DeclareFields(engine::FieldList& f) {
  f.Add("_type", &TransitionBehaviour::_type);
  f.Add("_transitionButton", &TransitionBehaviour::_transitionButton);
  f.Add("isAdditional", &TransitionBehaviour::isAdditional);
}

void TransitionBehaviour::OnComponentEnabled() {
  if (_transitionButton == nullptr) return;
  if (isAdditional) {
    _transitionButton->OnClick().AddListener([this] { SetAdditionalWindow(); }, this);
  } else {
    _transitionButton->OnClick().AddListener([this] { SetWindow(); }, this);
  }
}

void TransitionBehaviour::OnComponentDisabled() {
  // Pairs with the listener added on enabling: left in place, it would be joined by another at the
  // next enabling and one click would raise the event twice.
  if (_transitionButton != nullptr) _transitionButton->OnClick().RemoveAllListeners();
}

}  // namespace game

PD_COMPONENT(game::TransitionBehaviour, "TransitionBehaviour")
