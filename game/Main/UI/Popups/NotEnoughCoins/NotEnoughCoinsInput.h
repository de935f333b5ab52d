#pragma once
// The not-enough-coins popup's one input: its upgrade button.
#include "engine/Core/EnumNames.h"

namespace game {

enum class NotEnoughCoinsInput { UpgradeClicked = 0 };

}  // namespace game

PD_ENUM_NAMES(game::NotEnoughCoinsInput, "Game.UI.NotEnoughCoinsInput",
              {"UpgradeClicked", game::NotEnoughCoinsInput::UpgradeClicked})
