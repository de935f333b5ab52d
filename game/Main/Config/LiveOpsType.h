/*
 * Numbers the live-op event kinds and ties each to its name text. LiveOpsInfo::Parse reads the
 * kind from cell 1 of an event row; Default is the value of an event not yet parsed.
 */
#pragma once
// The live-op event kinds.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class LiveOpsType : int32_t {
  Default = 0,
  FoodRushDishes = 1,
  FoodRushCustomers = 2,
  GemsBank = 3,
  Monopoly = 4,
  GardenParty = 5,
  WeekendDeal = 6,
};

}  // namespace game

// Keep these pairs in step with the enumerators above.
PD_ENUM_NAMES(game::LiveOpsType, "Game.Config.LiveOpsType", {"Default", game::LiveOpsType::Default},
              {"FoodRushDishes", game::LiveOpsType::FoodRushDishes},
              {"FoodRushCustomers", game::LiveOpsType::FoodRushCustomers},
              {"GemsBank", game::LiveOpsType::GemsBank}, {"Monopoly", game::LiveOpsType::Monopoly},
              {"GardenParty", game::LiveOpsType::GardenParty},
              {"WeekendDeal", game::LiveOpsType::WeekendDeal})
