#pragma once
// The purchase-deal popup's one input: its buy button.
#include "engine/Core/EnumNames.h"

namespace game {

enum class PurchaseDealPopupInputs { BuyInput = 0 };

}  // namespace game

PD_ENUM_NAMES(game::PurchaseDealPopupInputs, "Game.UI.PurchaseDealPopupInputs",
              {"BuyInput", game::PurchaseDealPopupInputs::BuyInput})
