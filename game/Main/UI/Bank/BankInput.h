#pragma once
// The inputs of the bank's boosters tab, each with its panel as argument.
#include "engine/Core/EnumNames.h"

namespace game {

enum class BankInput {
  BuyBooster = 0,
  FreeBooster = 1,
  BoosterInfo = 2,
  BoosterMain = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::BankInput, "Game.UI.BankInput", {"BuyBooster", game::BankInput::BuyBooster},
              {"FreeBooster", game::BankInput::FreeBooster}, {"BoosterInfo", game::BankInput::BoosterInfo},
              {"BoosterMain", game::BankInput::BoosterMain})
