/*
 * Numbers the taps that the start popup's view reports and registers their names for lookup as
 * text. PlayClicked and RestartLevel come from two different buttons, of which the view shows one
 * at a time depending on the model's IsRestart.
 */
#pragma once
// The inputs of the food truck start popup; BoosterClicked carries the
// tapped SelectBoosterView.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class FoodTruckLevelStartInput : int32_t {
  PlayClicked = 0,
  UpgradeShopClicked = 1,
  BoosterClicked = 2,
  BoosterPackClicked = 3,
  RestartLevel = 4,
};

}  // namespace game

// The names are written out by hand, so a new enumerator needs an entry here too.
PD_ENUM_NAMES(game::FoodTruckLevelStartInput, "Game.Restaurant.FoodTruckLevelStartInput",
              {"PlayClicked", game::FoodTruckLevelStartInput::PlayClicked},
              {"UpgradeShopClicked", game::FoodTruckLevelStartInput::UpgradeShopClicked},
              {"BoosterClicked", game::FoodTruckLevelStartInput::BoosterClicked},
              {"BoosterPackClicked", game::FoodTruckLevelStartInput::BoosterPackClicked},
              {"RestartLevel", game::FoodTruckLevelStartInput::RestartLevel})
