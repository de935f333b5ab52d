/*
 * Builds an order and tests whether it is finished; the served flags are sized from the order's
 * own dish list, so both share one index.
 */
#include "Restaurant/Level/Order/OrderModel.h"

#include <algorithm>
#include <utility>

namespace game {

// Members are initialised in their order of declaration, so Info is filled before CompletedDishes
// takes its size from it. By then the parameter `info` has been moved from, so the size has to
// come from the member.
OrderModel::OrderModel(float duration, CustomerRestaurantInfo info, bool isShowLike)
    : Info(std::move(info)),
      MaxDuration(duration),
      IsShowLike(isShowLike),
      Duration(duration),
      CompletedDishes(Info.Dishes.size(), false) {}

bool OrderModel::IsCompleted() const {
  return std::all_of(CompletedDishes.begin(), CompletedDishes.end(), [](bool served) { return served; });
}

}  // namespace game
