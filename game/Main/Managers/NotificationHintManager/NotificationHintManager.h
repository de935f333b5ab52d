#pragma once
// In-game notices for the player (the social login's missing permissions
// and failed reads): the game shows none of them. Installed under
// IPlayerNotifications too.
#include <string>

#include "Main/Core/Manager.h"
#include "Main/Managers/FacebookManager/IPlayerNotifications.h"

namespace game {

class NotificationHintManager : public Manager, public IPlayerNotifications {
 public:
  void Dispose() override {}
  // Shows nothing.
  void ShowNotification(const std::string& title, const std::string& msg) override {
    (void)title;
    (void)msg;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationHintManager, "Game.Managers.NotificationHintManager")
