#pragma once
// The orders of a level: opens the seat's order bubble when its customer sits
// down and closes it when the customer gets up (READY_FOR_ORDER), hands the
// level's customer records out in their listed order and round again, counts
// every open order's patience down at each running fixed step, and owns the
// level's dish icon pools.
//
// Injected: GameManager, LevelView, GameView, Timer, PrefabManager,
// ShopManager. Main thread only.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/DishesPoolFactory.h"

namespace engine {
class Component;
}

namespace game {

class GameManager;
class GameView;
class LevelView;
class OrderModel;
class OrderView;
class PrefabManager;
class ShopManager;
class Timer;

class OrdersModule : public Module<> {
 public:
  // Delay of the pop of a served dish's icon.
  static constexpr float kFlyDuration = 0.2f;

  void Initialize() override;
  // Closes every open order, then lets the icon pools go.
  void Dispose() override;

  // A customer sat down (true) or got up (false) at the seat.
  void OnReadyForOrder(int placeIndex, bool isStarted);
  void CreateOrder(int placeIndex);
  // The next customer record with the level's full patience; null for a
  // level without customer records.
  std::shared_ptr<OrderModel> CreateOrderModel();
  void RemoveOrder(int placeIndex);
  void OnFIXED_TICK();
  // Pops a served icon in when it is one of the bubbles (it never is: a
  // dish icon is no bubble, so nothing plays).
  void OnOrderCheckShowed(engine::Component* component);

  const std::vector<OrderView*>& OpenBubbles() const { return _orders; }
  DishesPoolFactory& DishesPool() { return _dishesPoolFactory; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  LevelView* _levelView = nullptr;
  GameView* _gameView = nullptr;
  Timer* _timer = nullptr;
  PrefabManager* _prefabManager = nullptr;
  ShopManager* _shopManager = nullptr;

 private:
  DishesPoolFactory _dishesPoolFactory;
  std::vector<OrderView*> _orders;
  int _customerCounter = 0;
  bool _warnedNoRecords = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OrdersModule, "Game.Restaurant.OrdersModule")
