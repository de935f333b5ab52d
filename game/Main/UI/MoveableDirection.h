#pragma once
// Where a sliding widget goes when it leaves the screen. Down puts it above
// its place and Up below it (the direction it comes in from); Left and Right
// put it on the side they name.
#include "engine/Core/EnumNames.h"

namespace game {

enum class MoveableDirection : int { Down = 0, Left = 1, Right = 2, Up = 3 };

}  // namespace game

PD_ENUM_NAMES(game::MoveableDirection, "Game.UI.MoveableDirection", {"Down", game::MoveableDirection::Down},
              {"Left", game::MoveableDirection::Left}, {"Right", game::MoveableDirection::Right},
              {"Up", game::MoveableDirection::Up})
