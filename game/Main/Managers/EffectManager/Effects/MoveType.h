#pragma once
// How a main-goal icon flies: straight along its path, or with its own
// start animation first.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class MoveType : int32_t {
  Default = 0,
  WithAnimation = 1,
};

}  // namespace game

PD_ENUM_NAMES(game::MoveType, "Game.Managers.MoveType", {"Default", game::MoveType::Default},
              {"WithAnimation", game::MoveType::WithAnimation})
