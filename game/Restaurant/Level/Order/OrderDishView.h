#pragma once
// One dish icon of an order bubble: a small template of the restaurant per
// dish ("{kind}/Dishes/{key}"), its pictures drawn bottom ingredient first.
// The pictures of upgradable kitchen items show the item's current upgrade.
// Icons are pooled by DishesPoolFactory.
//
// Template fields: "_upgradeDatas" (records {"Type": an ItemUpgradeType,
// "Item": "@Path#Image"}).
#include <memory>
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/IDisposable.h"
#include "Restaurant/Level/Order/OrderDishData.h"

namespace engine {
class FieldList;
}

namespace game {

class DishesPoolFactory;
class PrefabResult;

class OrderDishView : public BehaviourComponent, public virtual IDisposable {
 public:
  // Shows the current upgrade of each item in its picture, holding the
  // loaded sprites until Dispose.
  void ApplySprites(DishesPoolFactory& pool);
  // Clears those pictures and lets the sprites go.
  void Dispose() override;

  size_t HeldSprites() const { return _prefabResults.size(); }

  static void DeclareFields(engine::FieldList& f);

 private:
  std::vector<OrderDishData> _upgradeDatas;
  std::vector<std::shared_ptr<PrefabResult>> _prefabResults;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OrderDishView, "Game.Restaurant.OrderDishView")
