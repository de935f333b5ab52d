#pragma once
// The reward for opening a new restaurant.
#include <cstdint>
#include <memory>

#include "Main/Config/ConfigCells.h"

namespace game {

struct NewRestaurantsRewardsInfo {
  int32_t UnlimitedMinutes = 0;  // minutes of unlimited lives
  int32_t Gems = 0;
  std::shared_ptr<game::Entity> Entity;

  static NewRestaurantsRewardsInfo Parse(const ConfigRow& values) {
    NewRestaurantsRewardsInfo info;
    info.UnlimitedMinutes = ConfigCells::Int(values, 0);
    info.Gems = ConfigCells::Int(values, 1);
    info.Entity = ConfigCells::EntityPair(values, 2);
    return info;
  }
};

}  // namespace game
