#pragma once
// The double coins offer's button label.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class DoubleCoinsModel : public Observable {
 public:
  std::string LocalizationClaim;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DoubleCoinsModel, "Game.Restaurant.DoubleCoinsModel")
