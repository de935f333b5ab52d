#pragma once
// Which of a level's goals a goal flight carries.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GoalType : int32_t {
  MainGoalType = 0,
  DurationObjective = 1,
  SecondaryGoal = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::GoalType, "Game.Managers.GoalType", {"MainGoalType", game::GoalType::MainGoalType},
              {"DurationObjective", game::GoalType::DurationObjective},
              {"SecondaryGoal", game::GoalType::SecondaryGoal})
