#pragma once
// The buy-booster popup's inputs: its buy button and its gems panel.
#include "engine/Core/EnumNames.h"

namespace game {

enum class BuyBoosterInput { BuyClicked = 0, GemsPanelClicked = 1 };

}  // namespace game

PD_ENUM_NAMES(game::BuyBoosterInput, "Game.UI.BuyBoosterInput",
              {"BuyClicked", game::BuyBoosterInput::BuyClicked},
              {"GemsPanelClicked", game::BuyBoosterInput::GemsPanelClicked})
