#pragma once
// The one input of the food truck win popup.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class FoodTruckLevelWinWinInput : int32_t {
  ContinueInput = 0,
};

}  // namespace game

PD_ENUM_NAMES(game::FoodTruckLevelWinWinInput, "Game.Restaurant.FoodTruckLevelWinWinInput",
              {"ContinueInput", game::FoodTruckLevelWinWinInput::ContinueInput})
