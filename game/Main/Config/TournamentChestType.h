/*
 * Defines the chest values and pairs each with its text name; the enum and the name table are
 * separate lists, so a new chest needs an entry in both.
 */
#pragma once
// Chests a tournament placing wins.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class TournamentChestType : int32_t {
  None = 0,
  Golden = 1,
  Pink = 2,
  Green = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::TournamentChestType, "Game.Config.TournamentChestType",
              {"None", game::TournamentChestType::None}, {"Golden", game::TournamentChestType::Golden},
              {"Pink", game::TournamentChestType::Pink}, {"Green", game::TournamentChestType::Green})
