#pragma once
// A tool's row in the shop upgrades: a restaurant whose shop does not list
// the tool's item gives it no items (it stays hidden) and a price of 0; the
// tool says so once, naming itself, the item and the restaurant.
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/RestaurantType.h"

namespace engine {
class Component;
}

namespace game {

class ShopManager;

class ToolShop {
 public:
  // True when the restaurant's shop lists the item; false with the warning.
  static bool HasRow(const ShopManager& shop, ItemUpgradeType item, RestaurantType restaurant,
                     const engine::Component& tool);
};

}  // namespace game
