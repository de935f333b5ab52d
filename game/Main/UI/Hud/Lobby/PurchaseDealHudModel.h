#pragma once
// What the purchase deal button shows: the time left (whole hours and
// minutes) and the deal's discount in percent.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class PurchaseDealHudModel : public Observable {
 public:
  std::string Time;
  float Discount = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealHudModel, "Game.UI.PurchaseDealHudModel")
