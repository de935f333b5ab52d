/*
 * Gates the customers button on completed levels rather than the player's level, hence its own
 * comparison in place of the base's level tests.
 */
#include "Main/UI/Hud/Lobby/LobbyCustomersButtonHudMediator.h"

#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"

namespace game {

bool LobbyCustomersButtonHudMediator::IsAvailable() {
  _badges = Service<BadgeNotificationManager>();
  float open = 0;
  // Reaching the level is enough: with CustomersOpen at 5, a last completed level of 5 shows the
  // button and 4 hides it.
  return _badges != nullptr && _userManager != nullptr && Param(GameParam::CustomersOpen, open) &&
         open <= static_cast<float>(_userManager->LastMaxCompletedLevelNumber());
}

void LobbyCustomersButtonHudMediator::OnShown() {
  if (engine::Button* button = View()->ButtonView()) _uiLinkManager->Link(UILinkKey::LobbyCustomersHudButton, button);
}

void LobbyCustomersButtonHudMediator::OnHidden() {
  _uiLinkManager->Unlink(UILinkKey::LobbyCustomersHudButton);
  // Finishes tweens still running on the badge's transform at their end values, rather than
  // leaving them half done.
  if (BadgeView* badge = View() != nullptr ? View()->Badge() : nullptr)
    if (engine::Object::IsAlive(badge)) engine::Tweens::Complete(badge->GetTransform());
  _badges = nullptr;
}

void LobbyCustomersButtonHudMediator::DoActive(bool isActiveInput) {
  if (isActiveInput && IsShown() && _badges != nullptr) SetBadge(_badges->HasNewCustomers());
}

}  // namespace game
