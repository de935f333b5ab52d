/*
 * Defines the cup values and their text names; the numbers are not shared with the chests, where 2
 * is Pink and not Bronze.
 */
#pragma once
// Cups a tournament placing wins.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class TournamentCupType : int32_t {
  None = 0,
  Golden = 1,
  Bronze = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::TournamentCupType, "Game.Config.TournamentCupType",
              {"None", game::TournamentCupType::None}, {"Golden", game::TournamentCupType::Golden},
              {"Bronze", game::TournamentCupType::Bronze})
