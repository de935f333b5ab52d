#pragma once
// What the bottle pours from: the kitchen's own glass models (shared, not
// copied). SetChanged asks the bottle to plan a new tour.
#include <memory>
#include <vector>

#include "Main/Core/Observable.h"
#include "Restaurant/Domain/DrinkMakerModel.h"

namespace game {

class BottleModel : public Observable {
 public:
  explicit BottleModel(const std::vector<std::shared_ptr<DrinkMakerModel>>& drinkMakers)
      : DrinkMakers(drinkMakers) {}

  const std::vector<std::shared_ptr<DrinkMakerModel>>& DrinkMakers;
};

}  // namespace game
