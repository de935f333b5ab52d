#pragma once
// Where a booster purchase is offered from, handed through to the booster
// purchase popup.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class BuyType : int32_t {
  InGame = 0,
  InLobby = 1,
};

}  // namespace game

PD_ENUM_NAMES(game::BuyType, "Game.Managers.BuyType", {"InGame", game::BuyType::InGame},
              {"InLobby", game::BuyType::InLobby})
