/*
 * Runs the life of a level's orders, from seat event to closed bubble. READY_FOR_ORDER leads to
 * CreateOrder, which joins a new model, a pooled view and a controller and stores the controller
 * under its seat in the game manager; RemoveOrder undoes this. In between, each fixed tick lowers
 * every order's patience and notifies, which redraws the bubbles. The view pointers in _orders are
 * not owned and must leave the list when their bubble goes back to the pool.
 */
#include "Restaurant/Level/Order/OrdersModule.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/GameView.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"

namespace game {

// The fields of the base module are collected first. Initialize uses the game manager and the
// timer without testing them, so injection has to be done before it runs.
void OrdersModule::CollectInjectFields(Inject& inject) const {
  Module<>::CollectInjectFields(inject);
  inject.Fields(&OrdersModule::_gameManager, &OrdersModule::_levelView, &OrdersModule::_gameView,
                &OrdersModule::_timer, &OrdersModule::_prefabManager, &OrdersModule::_shopManager);
}

// The icon pools are set up before the event is subscribed, since the first customer to sit down
// already needs them. The customer counter restarts, so a level begins with its first record.
void OrdersModule::Initialize() {
  _customerCounter = 0;
  const GameModel& model = _gameManager->Model();
  _dishesPoolFactory.Initialize(_prefabManager, _gameView != nullptr ? _gameView->FoodPool() : nullptr,
                                model.BundleName, model.Info, _shopManager);
  _dishesPoolFactory.Warm();
  _gameManager->READY_FOR_ORDER.Add({this, &OrdersModule::OnReadyForOrder});
  _timer->FIXED_TICK.Add({this, &OrdersModule::OnFIXED_TICK});
}

void OrdersModule::OnReadyForOrder(int placeIndex, bool isStarted) {
  if (isStarted) {
    CreateOrder(placeIndex);
  } else {
    RemoveOrder(placeIndex);
  }
}

std::shared_ptr<OrderModel> OrdersModule::CreateOrderModel() {
  const GameModel& model = _gameManager->Model();
  const auto& records = model.Info.Customers;
  if (records.empty()) {
    // Logged once per module, as every further customer of such a level would raise the same
    // error.
    if (!_warnedNoRecords)
      Log::Error(Channel::Restaurant, "The level has no customer records: no order opens");
    _warnedNoRecords = true;
    return nullptr;
  }
  // The remainder wraps the list: with 3 records, the orders take records 0, 1, 2 and then 0
  // again.
  const auto& record = records[static_cast<size_t>(_customerCounter) % records.size()];
  ++_customerCounter;
  // The constructor takes the record by value, so the order keeps its own copy and does not depend
  // on the level's list.
  return std::make_shared<OrderModel>(model.BasicWaterWaitingTime(), record,
                                      model.Info.MainGoal == MainGoalType::Likes);
}

// The seat is checked before the model is made, because CreateOrderModel moves the customer
// counter on; a refused seat therefore uses up no record.
void OrdersModule::CreateOrder(int placeIndex) {
  if (_gameManager->Orders().Contains(placeIndex)) {
    Log::Error(Channel::Restaurant, "Seat " + std::to_string(placeIndex) + " already has an open order");
    return;
  }
  if (_levelView == nullptr || _levelView->Orders == nullptr || placeIndex < 0 ||
      placeIndex >= static_cast<int>(_levelView->OrderPlaces.size())) {
    Log::Error(Channel::Restaurant, "No order place for seat " + std::to_string(placeIndex));
    return;
  }
  std::shared_ptr<OrderModel> model = CreateOrderModel();
  if (!model) return;
  auto* view = _levelView->Orders->Get<OrderView>();
  if (view == nullptr) {
    Log::Error(Channel::Restaurant, "The level's order pool gives no OrderView");
    return;
  }
  // Both steps come before the controller, whose first draw needs Pool for the dish icons; the
  // fitted scale is also the one ShowOrder uses below.
  view->SetResolution();
  view->Pool = &_dishesPoolFactory;
  auto controller = std::make_shared<OrderController>(model, view);
  // Tutorials start orders short of patience.
  model->Duration -= _gameManager->Model().ImmediateShowOrderValue;
  // The controller's first draw showed the full patience, so the shortened value needs a redraw.
  // If the cut leaves 5 s or less, the warning starts right here.
  model->SetChanged();
  if (engine::RectTransform* place = _levelView->OrderPlaces[static_cast<size_t>(placeIndex)])
    view->GetTransform()->SetPosition(place->Position());
  _orders.push_back(view);
  _gameManager->Orders().Add(placeIndex, controller);
  LevelTweens::ShowOrder(*view, view->StartScale());
  view->ANIMATE_ITEM.Add({this, &OrdersModule::OnOrderCheckShowed});
}

// Does nothing for a seat without an order. The local shared pointer keeps the controller alive
// until the end, also after the game manager has dropped it.
void OrdersModule::RemoveOrder(int placeIndex) {
  std::shared_ptr<OrderController> controller = _gameManager->Orders().FindShared(placeIndex);
  if (!controller) return;
  auto* view = dynamic_cast<OrderView*>(controller->View());
  if (view != nullptr) {
    // The show animation may still be running; it is stopped before the bubble can be handed to
    // another seat.
    LevelTweens::Kill(*view);
    _orders.erase(std::remove(_orders.begin(), _orders.end(), view), _orders.end());
    if (_levelView != nullptr && _levelView->Orders != nullptr) _levelView->Orders->Release(view);
    view->ANIMATE_ITEM.Remove({this, &OrdersModule::OnOrderCheckShowed});
    view->Dispose();
  }
  controller->Dispose();
  // Cleared only after both Dispose calls, because the view returns its dish icons through Pool.
  if (view != nullptr) view->Pool = nullptr;
  _gameManager->Orders().Remove(placeIndex);
}

// Patience is not stopped at 0 here and keeps falling while the order stays open. A paused game
// skips the whole step, so neither the time nor the redraw goes on.
void OrdersModule::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  for (const auto& entry : _gameManager->Orders()) {
    OrderModel& order = entry.Order->Model();
    order.Duration -= step;
    order.SetChanged();
  }
}

void OrdersModule::OnOrderCheckShowed(engine::Component* component) {
  if (component == nullptr) return;
  // The bubble whose transform is the component; a served dish's icon is
  // never one, so the icon simply appears in its bubble.
  auto bubble = std::find_if(_orders.begin(), _orders.end(), [component](const OrderView* view) {
    return view->GetTransform() == component->GetTransform();
  });
  if (bubble == _orders.end()) return;
  LevelTweens::ShowItem(*component, (*bubble)->StartScale().x, kFlyDuration);
}

// The seat event goes first, so that no order opens during the clean-up. The orders are closed
// before the icon pools are disposed, since their icons still have to return there.
void OrdersModule::Dispose() {
  _gameManager->READY_FOR_ORDER.Remove({this, &OrdersModule::OnReadyForOrder});
  // The seats are copied out, because each RemoveOrder takes an entry from the collection.
  const std::vector<int> seats = _gameManager->Orders().Seats();
  if (_levelView != nullptr) LevelTweens::Kill(*_levelView);
  for (const int seat : seats) RemoveOrder(seat);
  _orders.clear();
  _dishesPoolFactory.Dispose();
  _timer->FIXED_TICK.Remove({this, &OrdersModule::OnFIXED_TICK});
}

}  // namespace game
