/*
 * Binds the view's fields to their template names and ties the button's click listener to the
 * enabled state, so taps reach the virtual OnButtonClick only between enabling and disabling.
 */
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

#include "Main/UI/BadgeView.h"
#include "Main/UI/MoveableBehaviour.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void BaseLobbyHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_moveableObjects", &BaseLobbyHudView::_moveableObjects);
  f.Add("_btn", &BaseLobbyHudView::_btn);
  f.Add("_badge", &BaseLobbyHudView::_badge);
}

void BaseLobbyHudView::OnComponentEnabled() {
  if (engine::Object::IsAlive(_btn)) _btn->OnClick().AddListener([this] { OnButtonClick(); }, this);
}

void BaseLobbyHudView::OnComponentDisabled() {
  // The view is the owner key given to AddListener, so this takes off its own listeners.
  if (engine::Object::IsAlive(_btn)) _btn->OnClick().RemoveListeners(this);
}

}  // namespace game
