#pragma once
// The meeting point of the tool modules of one kitchen station: each station's
// tool models are reached only through it. Every field is empty until the
// station's tool modules start; they fill it then and clear it when they end.
// The level hub creates one Kitchen per station the first time it is asked.
#include <memory>
#include <vector>

#include "Restaurant/Domain/SpotModel.h"

namespace game {

class BaseCookerModel;
class DrinkMakerModel;
class Garnish3Model;

class Kitchen {
 public:
  // The plates, indexed like the plate views.
  std::vector<std::shared_ptr<SpotModel>> Spots;
  // The cooking slots.
  std::vector<std::shared_ptr<BaseCookerModel>> Cookers;
  // The drink machines, bottles and the soup pot.
  std::vector<std::shared_ptr<DrinkMakerModel>> DrinkMakers;
  // The garnish that is prepared over a duration.
  std::shared_ptr<Garnish3Model> Garnish3;
};

}  // namespace game
