#pragma once
// How an order ended.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class OrderCompleteReason : int32_t {
  FinishAllDishes = 0,  // the last missing dish was just served; the customer is still seated
  Success = 1,          // the customer leaves served
  Fail = 2,             // the customer leaves because patience ran out with dishes missing
};

}  // namespace game

PD_ENUM_NAMES(game::OrderCompleteReason, "Game.Restaurant.OrderCompleteReason",
              {"FinishAllDishes", game::OrderCompleteReason::FinishAllDishes},
              {"Success", game::OrderCompleteReason::Success}, {"Fail", game::OrderCompleteReason::Fail})
