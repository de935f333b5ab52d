#pragma once
// Where the next gems are spent, for the analytics of spending (the
// "location_of_earn_gems" of "gems_spent").
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GemsSpent : int32_t {
  None = 0,
  BoostersLobbyBank = 1,
  BoostersInsideRestaurantBank = 2,
  Lives = 3,
  KitchenUpgradeConversion = 4,
};

}  // namespace game

PD_ENUM_NAMES(game::GemsSpent, "Game.Managers.GemsSpent", {"None", game::GemsSpent::None},
              {"BoostersLobbyBank", game::GemsSpent::BoostersLobbyBank},
              {"BoostersInsideRestaurantBank", game::GemsSpent::BoostersInsideRestaurantBank},
              {"Lives", game::GemsSpent::Lives},
              {"KitchenUpgradeConversion", game::GemsSpent::KitchenUpgradeConversion})
