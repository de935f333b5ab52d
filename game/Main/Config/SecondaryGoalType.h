#pragma once
// The goal whose breach ends a level at once.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class SecondaryGoalType : int32_t {
  None = 0,
  DontBurn = 1,
  DontThrowAway = 2,
  DontLoseOrder = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::SecondaryGoalType, "Game.Config.SecondaryGoalType",
              {"None", game::SecondaryGoalType::None}, {"DontBurn", game::SecondaryGoalType::DontBurn},
              {"DontThrowAway", game::SecondaryGoalType::DontThrowAway},
              {"DontLoseOrder", game::SecondaryGoalType::DontLoseOrder})
