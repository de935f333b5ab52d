#pragma once
// Which move the food truck bar makes once its owner lets it.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class FoodTruckAnimationState : int32_t {
  Static = 0,
  LevelUpAnimation = 1,
  LevelFallAnimation = 2,
  Completed = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::FoodTruckAnimationState, "Game.Restaurant.FoodTruckAnimationState",
              {"Static", game::FoodTruckAnimationState::Static},
              {"LevelUpAnimation", game::FoodTruckAnimationState::LevelUpAnimation},
              {"LevelFallAnimation", game::FoodTruckAnimationState::LevelFallAnimation},
              {"Completed", game::FoodTruckAnimationState::Completed})
