#pragma once
// In-game notification banners. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h). Installed under IPlayerNotifications too.
#include <string>

#include "Main/Core/PendingManager.h"
#include "Main/Managers/FacebookManager/IPlayerNotifications.h"

namespace game {

class NotificationHintManager final : public PendingManager, public IPlayerNotifications {
 public:
  void ShowNotification(const std::string&, const std::string&) override { LogPending("ShowNotification"); }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationHintManager, "Game.Managers.NotificationHintManager")
