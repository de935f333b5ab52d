#pragma once
// Why a level's goal failed, as the continue offers name it. The names build
// the offers' text keys ("TimerIsOver_title", ...); 1 to 3 are the values of
// the broken secondary goal (SecondaryGoalType).
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class FailedType : int32_t {
  None = 0,
  YouBurned = 1,
  ThrowAway = 2,
  LoseCustomer = 3,
  TimerIsOver = 4,
  GoalNotReached = 5,
};

}  // namespace game

PD_ENUM_NAMES(game::FailedType, "Game.Restaurant.FailedType", {"None", game::FailedType::None},
              {"YouBurned", game::FailedType::YouBurned}, {"ThrowAway", game::FailedType::ThrowAway},
              {"LoseCustomer", game::FailedType::LoseCustomer},
              {"TimerIsOver", game::FailedType::TimerIsOver},
              {"GoalNotReached", game::FailedType::GoalNotReached})
