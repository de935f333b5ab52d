#pragma once
// The local notifications for full lives and the daily bonus. Not built yet:
// a stand-in whose every operation logs that it is missing
// (PendingManager.h). Installed under INotificationPermission too.
#include "Main/Core/PendingManager.h"
#include "Main/Managers/NotificationManager/INotificationPermission.h"

namespace game {

class NotificationManager final : public PendingManager, public INotificationPermission {
 public:
  void RequestPermission() override { LogPending("RequestPermission"); }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationManager, "Game.Managers.NotificationManager")
