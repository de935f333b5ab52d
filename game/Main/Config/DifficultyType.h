#pragma once
// The labelled difficulty of a level.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class DifficultyType : int32_t {
  Normal = 0,
  Hard = 1,
  VeryHard = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::DifficultyType, "Game.Config.DifficultyType", {"Normal", game::DifficultyType::Normal},
              {"Hard", game::DifficultyType::Hard}, {"VeryHard", game::DifficultyType::VeryHard})
