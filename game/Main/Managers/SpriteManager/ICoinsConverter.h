#pragma once
// What the grants need of the map progress service: coins of any country
// become the coins of the map the player is on. The map service implements
// it and is installed under this type; tests install a double.
#include <memory>
#include <vector>

#include "Main/Core/Entity.h"

namespace game {

class ICoinsConverter {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  virtual ~ICoinsConverter() = default;
  // A new list in the same order: every CoinsUSA, CoinsFrance or CoinsItaly
  // entry is a new entity of the current map's coin kind with the same
  // count; every other entry is the very object given.
  virtual EntityList ConvertCoinsToCurrentMoney(const EntityList& entities) const = 0;
};

}  // namespace game
