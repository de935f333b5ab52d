/*
 * Defines the tournament kinds and their text names; Daily is zero and also the default in the
 * config records that hold a tournament type.
 */
#pragma once
// The tournament kinds.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class TournamentType : int32_t {
  Daily = 0,
  Weekly = 1,
  Monthly = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::TournamentType, "Game.Config.TournamentType", {"Daily", game::TournamentType::Daily},
              {"Weekly", game::TournamentType::Weekly}, {"Monthly", game::TournamentType::Monthly})
