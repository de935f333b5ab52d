/*
 * Lists the icons a daily-bonus item can show, with fixed numbers and a registered name for each.
 */
#pragma once
// The icon of a daily-bonus item.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class IconType : int32_t {
  MoreCoins = 0,
  MoreCoins2 = 1,
  MoreApple = 2,
  MoreGems = 3,
  MoreGems2 = 4,
  IceCream = 5,
};

}  // namespace game

// This list is written by hand, so a new icon needs an entry here too.
PD_ENUM_NAMES(game::IconType, "Game.Managers.IconType", {"MoreCoins", game::IconType::MoreCoins},
              {"MoreCoins2", game::IconType::MoreCoins2}, {"MoreApple", game::IconType::MoreApple},
              {"MoreGems", game::IconType::MoreGems}, {"MoreGems2", game::IconType::MoreGems2},
              {"IceCream", game::IconType::IceCream})
