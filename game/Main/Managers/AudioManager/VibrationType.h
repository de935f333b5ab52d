#pragma once
// The short haptic patterns the game asks for.
#include "engine/Core/EnumNames.h"

namespace game {

enum class VibrationType { Pop = 0, Peek = 1, Nope = 2 };

}  // namespace game

PD_ENUM_NAMES(game::VibrationType, "Game.VibrationType", {"Pop", game::VibrationType::Pop},
              {"Peek", game::VibrationType::Peek}, {"Nope", game::VibrationType::Nope})
