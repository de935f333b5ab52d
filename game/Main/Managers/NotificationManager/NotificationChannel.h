#pragma once
// The local notifications the game keeps: one per channel at most. The value
// is also the notification's explicit id, the name the channel's id.
#include "engine/Core/EnumNames.h"

namespace game {

enum class NotificationChannel : int {
  Lives = 0,
  DailyBonus = 1,
};

}  // namespace game

PD_ENUM_NAMES(game::NotificationChannel, "Game.Managers.NotificationChannel",
              {"Lives", game::NotificationChannel::Lives}, {"DailyBonus", game::NotificationChannel::DailyBonus})
