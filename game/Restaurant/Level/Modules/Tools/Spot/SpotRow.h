#pragma once
// The plates of a station's plate row: the plates below the shop amount of
// the row's item show, the others hide; the station's Kitchen::Spots gets
// one plate per shown one, watched by the row's module, and each dish
// group's start position is recorded (the put-in-spot hop returns there).
// Clear undoes it: tweens stopped, the plates no longer watched.
//
//   const int n = SpotRow::Create(*_kitchen, *_view, _view->ToolType, _view->SrPlates, _view->GoDishes,
//                                 restaurant, *_shopManager, this, _startPositions);
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/RestaurantType.h"
#include "Restaurant/Domain/Kitchen.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Component;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IObserver;
class ShopManager;

class SpotRow {
 public:
  // The number of plates made (0 without the item's shop row, which the
  // tool then names once).
  static int Create(Kitchen& kitchen, const engine::Component& tool, KitchenType station, ItemUpgradeType item,
                    const std::vector<engine::SpriteRenderer*>& plates,
                    const std::vector<engine::GameObject*>& dishes, RestaurantType restaurant,
                    const ShopManager& shop, IObserver* observer, std::vector<engine::Vector3>& startPositions);
  static void Clear(Kitchen& kitchen, const std::vector<engine::SpriteRenderer*>& plates,
                    const std::vector<engine::GameObject*>& dishes, IObserver* observer);
};

}  // namespace game
