#pragma once
// How many quick taps throw food away: the value is the tap count the touch
// input asks of a multi-tap object.
#include "engine/Core/EnumNames.h"

namespace game {

enum class DiscardModeType { Double = 2, Triple = 3 };

}  // namespace game

PD_ENUM_NAMES(game::DiscardModeType, "Game.DiscardModeType", {"Double", game::DiscardModeType::Double},
              {"Triple", game::DiscardModeType::Triple})
