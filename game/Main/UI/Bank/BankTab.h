#pragma once
// The tabs of the bank popup.
#include "engine/Core/EnumNames.h"

namespace game {

enum class BankTab {
  Gems = 0,
  Boosters = 1,
};

}  // namespace game

PD_ENUM_NAMES(game::BankTab, "Game.UI.BankTab", {"Gems", game::BankTab::Gems}, {"Boosters", game::BankTab::Boosters})
