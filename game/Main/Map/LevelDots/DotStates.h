/*
 * Defines the looks and registers a text name for each.
 */
#pragma once
// The looks of a level dot.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// The numbers are explicit, so reordering keeps them; a new look needs an entry in the name table
// too.
enum class DotStates : int32_t { Active = 0, Current = 1, Disabled = 2, Special = 3, Completed = 4 };

}  // namespace game

PD_ENUM_NAMES(game::DotStates, "Game.Map.DotStates", {"Active", game::DotStates::Active},
              {"Current", game::DotStates::Current}, {"Disabled", game::DotStates::Disabled},
              {"Special", game::DotStates::Special}, {"Completed", game::DotStates::Completed})
