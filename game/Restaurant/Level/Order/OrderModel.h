#pragma once
// One open order: the seated customer's record (one to several dishes), its
// patience and which dishes were served. The orders module counts Duration
// down at every running fixed step and notifies; the level hub marks dishes
// served and gives patience back.
#include <vector>

#include "Main/Config/CustomerRestaurantInfo.h"
#include "Main/Core/Observable.h"

namespace game {

class OrderModel : public Observable {
 public:
  // Duration and MaxDuration start at `duration`; no dish is served.
  OrderModel(float duration, CustomerRestaurantInfo info, bool isShowLike);

  // The customer record: its dishes, each bottom of the plate first.
  const CustomerRestaurantInfo Info;
  // Full patience, seconds.
  const float MaxDuration;
  // The level's main goal is likes: the bubble shows a like icon.
  const bool IsShowLike;
  // Patience left, seconds; may fall below 0.
  float Duration;
  // One flag per dish of Info.Dishes, true once served.
  std::vector<bool> CompletedDishes;
  // Paid when a timer level's clock ran out: serving it later pays nothing more.
  bool IsPaidAtTimeOut = false;

  // Every dish is served (also for an order without dishes).
  bool IsCompleted() const;
};

}  // namespace game
