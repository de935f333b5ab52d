#pragma once
// What limits a shift: a number of customers or a timer.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class DurationObjectiveType : int32_t {
  Customers = 0,
  Timer = 1,
};

}  // namespace game

PD_ENUM_NAMES(game::DurationObjectiveType, "Game.Config.DurationObjectiveType",
              {"Customers", game::DurationObjectiveType::Customers},
              {"Timer", game::DurationObjectiveType::Timer})
