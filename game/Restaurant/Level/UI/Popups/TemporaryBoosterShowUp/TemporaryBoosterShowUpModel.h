#pragma once
// The show-up list: the element views taken from the pool and filled, in
// display order.
#include <vector>

#include "Main/Core/Observable.h"

namespace game {

class TemporaryBoosterShowUpElementView;

class TemporaryBoosterShowUpModel : public Observable {
 public:
  std::vector<TemporaryBoosterShowUpElementView*> EntityViews;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterShowUpModel, "Game.Restaurant.TemporaryBoosterShowUpModel")
