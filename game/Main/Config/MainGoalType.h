#pragma once
// What the player must collect in a level.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class MainGoalType : int32_t {
  Coins = 0,
  Dishes = 1,
  Likes = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::MainGoalType, "Game.Config.MainGoalType", {"Coins", game::MainGoalType::Coins},
              {"Dishes", game::MainGoalType::Dishes}, {"Likes", game::MainGoalType::Likes})
