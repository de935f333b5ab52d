#pragma once
// The badges that mark lobby buttons with something new. Not built yet: a stand-in whose every operation logs
// that it is missing (PendingManager.h).
#include "Main/Config/LevelInfo.h"
#include "Main/Core/PendingManager.h"

namespace game {

class BadgeNotificationManager final : public PendingManager {
 public:
  // A kitchen upgrade of that level's restaurant is recommended.
  bool IsShopRecommends(const LevelInfo&) {
    LogPending("IsShopRecommends");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BadgeNotificationManager, "Game.Managers.BadgeNotificationManager")
