/*
 * Numbers the steps from Blocked at 0 to VeryHard at 5 and ties each to a text name, so a new
 * enumerator also needs its entry in the table below.
 */
#pragma once
// The difficulty-adjustment bands.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class Difficulty : int32_t {
  Blocked = 0,
  VeryEasy = 1,
  Easy = 2,
  Normal = 3,
  Hard = 4,
  VeryHard = 5,
};

}  // namespace game

PD_ENUM_NAMES(game::Difficulty, "Game.Managers.Difficulty", {"Blocked", game::Difficulty::Blocked},
              {"VeryEasy", game::Difficulty::VeryEasy}, {"Easy", game::Difficulty::Easy},
              {"Normal", game::Difficulty::Normal}, {"Hard", game::Difficulty::Hard},
              {"VeryHard", game::Difficulty::VeryHard})
