/*
 * Gives each hint kind a fixed number and a name that can be looked up at run time, which
 * HintManager puts into the template path.
 */
#pragma once
// The kinds of hint bubble. A member's name is also its template's name
// ("Hints/BankHint").
#include "engine/Core/EnumNames.h"

namespace game {

enum class HintType : int {
  BankHint = 0,
  LevelStartHint = 1,
  DailyItemsHint = 2,
  JarHint = 3,
  MapHint = 4,
  FoodRush = 5,
  Monopoly = 6,
  ShopUnlock = 7,
  DoubleRowTextHintGardenParty = 8,
  DoubleRowTextHintChefsFlowers = 9,
  TournamentHint = 10,
};

}  // namespace game

// HintManager reads these names through engine::EnumName, so a new kind needs an entry here as
// well, spelled like its template: JarHint becomes "Hints/JarHint".
PD_ENUM_NAMES(game::HintType, "Game.Managers.HintType", {"BankHint", game::HintType::BankHint},
              {"LevelStartHint", game::HintType::LevelStartHint},
              {"DailyItemsHint", game::HintType::DailyItemsHint}, {"JarHint", game::HintType::JarHint},
              {"MapHint", game::HintType::MapHint}, {"FoodRush", game::HintType::FoodRush},
              {"Monopoly", game::HintType::Monopoly}, {"ShopUnlock", game::HintType::ShopUnlock},
              {"DoubleRowTextHintGardenParty", game::HintType::DoubleRowTextHintGardenParty},
              {"DoubleRowTextHintChefsFlowers", game::HintType::DoubleRowTextHintChefsFlowers},
              {"TournamentHint", game::HintType::TournamentHint})
