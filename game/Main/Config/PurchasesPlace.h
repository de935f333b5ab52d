/*
 * Numbers the places of sale and ties each to its name text. PacksInfo::Parse requires one in cell
 * 5 of a pack row, while a purchase deal gets PurchaseDeals in code.
 */
#pragma once
// Where a pack is sold (there is no 5).
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class PurchasesPlace : int32_t {
  // Also the default place of a pack.
  Bank = 0,
  Lives = 1,
  PiggyBank = 2,
  NoAds = 3,
  PurchaseDeals = 4,
  WeekendDeal = 6,
};

}  // namespace game

PD_ENUM_NAMES(game::PurchasesPlace, "Game.Config.PurchasesPlace", {"Bank", game::PurchasesPlace::Bank},
              {"Lives", game::PurchasesPlace::Lives}, {"PiggyBank", game::PurchasesPlace::PiggyBank},
              {"NoAds", game::PurchasesPlace::NoAds}, {"PurchaseDeals", game::PurchasesPlace::PurchaseDeals},
              {"WeekendDeal", game::PurchasesPlace::WeekendDeal})
