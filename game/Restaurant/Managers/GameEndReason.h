#pragma once
// Why a level ended; None while it runs.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GameEndReason : int32_t {
  None = 0,
  Win = 1,             // the duration objective ended with the main goal reached
  FailMainGoal = 2,    // the duration objective ended without the main goal
  FailSecondGoal = 3,  // the secondary goal was broken
};

}  // namespace game

PD_ENUM_NAMES(game::GameEndReason, "Game.Restaurant.GameEndReason", {"None", game::GameEndReason::None},
              {"Win", game::GameEndReason::Win}, {"FailMainGoal", game::GameEndReason::FailMainGoal},
              {"FailSecondGoal", game::GameEndReason::FailSecondGoal})
