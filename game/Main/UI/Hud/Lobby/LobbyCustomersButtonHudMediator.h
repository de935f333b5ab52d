#pragma once
// The customers button: shown once the player's highest completed level has
// reached CustomersOpen; opens the customers window (the click marks no
// customer seen); its badge shows, whenever input returns, while a new
// customer waits. Its button is the tutorials' LobbyCustomersHudButton.
//
// Injected: BadgeNotificationManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/LobbyCustomersButtonHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class BadgeNotificationManager;

class LobbyCustomersButtonHudMediator : public LobbyWindowButtonHudMediator<LobbyCustomersButtonHudView> {
 protected:
  WindowPopUp Window() const override { return WindowPopUp::CustomersWindow; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;
  void DoActive(bool isActiveInput) override;

 private:
  BadgeNotificationManager* _badges = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyCustomersButtonHudMediator, "Game.UI.LobbyCustomersButtonHudMediator")
