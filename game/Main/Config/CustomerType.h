/*
 * Numbers the characters and registers their names, so that ConfigCells can turn a cell's text
 * into a member.
 */
#pragma once
// The collectable customer characters.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// Strict cells may also hold these numbers, so renumbering a member changes what such a cell
// means.
enum class CustomerType : int32_t {
  Kylie = 0,
  Bennie = 1,
  Andry = 2,
  Philip = 3,
  Julia = 4,
  Lola = 5,
  Leo = 6,
  Alex = 7,
  David2 = 8,
  Eva2 = 9,
  Milo = 10,
};

}  // namespace game

// A new member needs an entry here as well, or its name will not parse.
PD_ENUM_NAMES(game::CustomerType, "Game.Config.CustomerType", {"Kylie", game::CustomerType::Kylie},
              {"Bennie", game::CustomerType::Bennie}, {"Andry", game::CustomerType::Andry},
              {"Philip", game::CustomerType::Philip}, {"Julia", game::CustomerType::Julia},
              {"Lola", game::CustomerType::Lola}, {"Leo", game::CustomerType::Leo},
              {"Alex", game::CustomerType::Alex}, {"David2", game::CustomerType::David2},
              {"Eva2", game::CustomerType::Eva2}, {"Milo", game::CustomerType::Milo})
