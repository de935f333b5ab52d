#pragma once
// The restaurant kinds; their values are the order of the level and customer sheets.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class RestaurantType : int32_t {
  None = 0,
  FastFood = 1,
  HotdogsMeatballs = 2,
  Seafood = 3,
  Juices = 4,
  RibsWaffles = 5,
  Mexican = 6,
  FishChicken = 7,
};

}  // namespace game

PD_ENUM_NAMES(game::RestaurantType, "Game.Config.RestaurantType", {"None", game::RestaurantType::None},
              {"FastFood", game::RestaurantType::FastFood},
              {"HotdogsMeatballs", game::RestaurantType::HotdogsMeatballs},
              {"Seafood", game::RestaurantType::Seafood}, {"Juices", game::RestaurantType::Juices},
              {"RibsWaffles", game::RestaurantType::RibsWaffles}, {"Mexican", game::RestaurantType::Mexican},
              {"FishChicken", game::RestaurantType::FishChicken})
