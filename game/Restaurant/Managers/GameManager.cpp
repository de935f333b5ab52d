/*
 * Implements the shared rules of a running level: matching a plate to an open order, serving it
 * and pricing the order. A serving tool first calls CheckOnFinishOrder, which only reads, then
 * passes the seat and dish it found to FinishOrder, which changes the order and raises the events.
 * Pricing reads the served flags that FinishOrder sets, so under a coins goal the result depends
 * on when it is asked. Listeners run inside these calls and may change orders or end the level,
 * which is why state is stored before an event and objects are held across it.
 */
#include "Restaurant/Managers/GameManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Level/Sound/FastFoodAudioStrategy.h"
#include "Restaurant/Level/Sound/FishChickenAudioStrategy.h"
#include "Restaurant/Level/Sound/GrillAudioStrategy.h"
#include "Restaurant/Level/Sound/HotdogsMeatballsAudioStrategy.h"
#include "Restaurant/Level/Sound/JuicesAudioStrategy.h"
#include "Restaurant/Level/Sound/MexicanAudioStrategy.h"
#include "Restaurant/Level/Sound/RibsWafflesAudioStrategy.h"
#include "Restaurant/Level/Sound/SilentAudioStrategy.h"
#include "engine/Core/EnumNames.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace game {

namespace {

// The nearest whole number, halves going to the even neighbour (10.5 → 10,
// 11.5 → 12, -2.5 → -2), whatever the floating-point rounding mode.
int RoundHalfToEven(float value) {
  // floor goes down for negatives too, so the fraction is always in [0, 1): -2.5 gives floor -3
  // and fraction 0.5.
  const float floor = std::floor(value);
  const float fraction = value - floor;
  float rounded = floor;
  // fmod keeps the sign of its first argument, so an odd negative floor gives -1; comparing with
  // zero catches both signs. For -2.5 the floor -3 is odd and the result is -2; for 10.5 the floor
  // 10 is even and stays.
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) rounded = floor + 1.0f;
  return static_cast<int>(rounded);
}

// The sound player of a restaurant kind.
std::unique_ptr<AudioStrategy> CreateAudioStrategy(RestaurantType type, AudioManager* audioManager) {
  // Each path returns an object, which lets GetAudioStrategy dereference the pointer without a
  // check.
  switch (type) {
    case RestaurantType::FastFood:
      return std::make_unique<FastFoodAudioStrategy>(audioManager);
    case RestaurantType::HotdogsMeatballs:
      return std::make_unique<HotdogsMeatballsAudioStrategy>(audioManager);
    case RestaurantType::Seafood:
      return std::make_unique<GrillAudioStrategy>(audioManager);
    case RestaurantType::Juices:
      return std::make_unique<JuicesAudioStrategy>(audioManager);
    case RestaurantType::RibsWaffles:
      return std::make_unique<RibsWafflesAudioStrategy>(audioManager);
    case RestaurantType::Mexican:
      return std::make_unique<MexicanAudioStrategy>(audioManager);
    case RestaurantType::FishChicken:
      return std::make_unique<FishChickenAudioStrategy>(audioManager);
    default:
      // Tools and the loading wait still ask for sounds: a level of no kind plays silent.
      Log::Warning(Channel::Restaurant, "The level's restaurant type " + engine::EnumName(type) +
                                            " has no sounds; the level plays silent");
      return std::make_unique<SilentAudioStrategy>(audioManager);
  }
}

}  // namespace

GameManager::GameManager(const LevelInfo& level, const GameConfig& config, AudioManager* audioManager,
                         const DDAValuesModel& ddaValuesModel)
    : _model(std::make_shared<GameModel>(level, config, ddaValuesModel)),
      _audioStrategy(CreateAudioStrategy(level.Type, audioManager)),
      _durationServingDish(config.GetValue(GameParam::DurationServingDish)) {}

// Defined here because the header only forward-declares AudioStrategy, and destroying its
// unique_ptr needs the complete type.
GameManager::~GameManager() = default;

Kitchen& GameManager::GetKitchen(KitchenType kitchen) {
  // The enum value is used directly as the array index. A negative value converts to a huge
  // unsigned one, so the single comparison below rejects both ends.
  const auto index = static_cast<size_t>(kitchen);
  if (index >= _kitchens.size())
    throw std::out_of_range("GameManager::GetKitchen: no kitchen " +
                            std::to_string(static_cast<int>(kitchen)));
  // Created once and not replaced afterwards, so a reference handed out earlier stays valid for
  // the life of the hub.
  if (!_kitchens[index]) _kitchens[index] = std::make_unique<Kitchen>();
  return *_kitchens[index];
}

void GameManager::SetPause(bool value) {
  // Raised first: if a listener throws, the flag and the tweens keep their former state. A tween
  // that a listener starts while pausing is caught by PauseAll below.
  PAUSED.Invoke(value);
  _isPaused = value;
  if (value) {
    engine::Tweens::PauseAll();
  } else {
    engine::Tweens::PlayAll();
  }
}

void GameManager::ApplyTransferLiveOpsBoosterTime(GameConfig& config, const std::string& eventName,
                                                  int progress) {
  for (const GardenPartyInfo& step : config.GetGardenPartyInfoByEventName(eventName)) {
    // There is no early exit, so a later matching step overwrites an earlier one and the result
    // depends on the order of the steps. With lengths 1, 3, 5 and times 50, 60, 70, a streak of 4
    // ends with 60.
    if (step.WinStreakLength <= progress) _temporaryBoosterDuration = step.BoostersTime;
  }
}

// One body for both plate forms, a span or an IngredientStack; the order's GetEqualsDishIndex
// overload does the comparison.
template <class Plate>
bool GameManager::FindOrder(int& orderIndex, int& dishIndex, const Plate& plate) const {
  // At most one order per seat: a handful, sorted on the stack by an
  // insertion sort (equal patience keeps seat order). The helping hand asks
  // for every plate at every frame, so this makes no heap allocation.
  constexpr size_t kInlineOrders = 16;
  std::array<const OrderMap::Entry*, kInlineOrders> inlineOrders{};
  std::vector<const OrderMap::Entry*> moreOrders;
  const OrderMap::Entry** byPatience = inlineOrders.data();
  // Above 16 orders the pointers move to a heap vector; byPatience hides which storage is in use
  // from the sort below.
  if (_orders.Count() > kInlineOrders) {
    moreOrders.resize(_orders.Count());
    byPatience = moreOrders.data();
  }
  size_t count = 0;
  for (const OrderMap::Entry& entry : _orders) {
    // Shifts longer remaining durations right until the new entry fits. Durations 30, 10, 20
    // become 30, then 10 30, then 10 20 30. The strict comparison stops at an equal duration,
    // which is what keeps ties in seat order.
    size_t at = count++;
    for (; at > 0 && entry.Order->Model().Duration < byPatience[at - 1]->Order->Model().Duration; --at)
      byPatience[at] = byPatience[at - 1];
    byPatience[at] = &entry;
  }
  for (const OrderMap::Entry* entry : std::span(byPatience, count)) {
    // The first hit wins, so a dish wanted by two orders goes to the one with less patience left,
    // even if the other sits at a lower seat.
    const int dish = entry->Order->GetEqualsDishIndex(plate);
    if (dish != -1) {
      orderIndex = entry->Seat;
      dishIndex = dish;
      return true;
    }
  }
  orderIndex = -1;
  dishIndex = -1;
  return false;
}

bool GameManager::CheckOnFinishOrder(int& orderIndex, int& dishIndex,
                                     std::span<const Ingredient> ingredients) const {
  return FindOrder(orderIndex, dishIndex, ingredients);
}

bool GameManager::CheckOnFinishOrder(int& orderIndex, int& dishIndex,
                                     const IngredientStack& ingredients) const {
  return FindOrder(orderIndex, dishIndex, ingredients);
}

void GameManager::FinishOrder(int orderIndex, int dishIndex) {
  // Held here: a listener of the events below may close the order.
  std::shared_ptr<OrderController> order = _orders.FindShared(orderIndex);
  if (!order) {
    Log::Error(Channel::Restaurant, "FinishOrder: no open order at seat " + std::to_string(orderIndex));
    return;
  }
  OrderModel& model = order->Model();
  // The negative test comes first because the cast would otherwise turn -1 into a large index.
  // This check also protects the reads of CompletedDishes below.
  if (dishIndex < 0 || static_cast<size_t>(dishIndex) >= model.CompletedDishes.size()) {
    Log::Error(Channel::Restaurant, "FinishOrder: the order at seat " + std::to_string(orderIndex) +
                                        " has no dish " + std::to_string(dishIndex));
    return;
  }
  if (model.CompletedDishes[dishIndex]) {
    Log::Error(Channel::Restaurant, "FinishOrder: dish " + std::to_string(dishIndex) +
                                        " of the order at seat " + std::to_string(orderIndex) +
                                        " is already served");
    return;
  }
  // Marked before IsCompleted is asked, so the answer already includes this dish and listeners of
  // DISH_COMPLETE see it as served.
  model.CompletedDishes[dishIndex] = true;
  // The bonus is capped at the order's full patience: with 5 seconds per dish, 18 of 20 becomes
  // 20, not 23.
  if (!order->IsCompleted())
    model.Duration = std::min(model.Duration + _durationServingDish, model.MaxDuration);
  DISH_COMPLETE.Invoke(orderIndex, dishIndex);
  model.SetChanged();
  // Asked again after the listeners ran; the shared pointer above keeps the order readable even if
  // one of them removed it from the map.
  if (order->IsCompleted()) {
    // Counted before the event, so a listener of ORDER_COMPLETE reads a total that includes this
    // order.
    _countCalculatePrice += 1;
    ORDER_COMPLETE.Invoke(orderIndex, OrderCompleteReason::FinishAllDishes);
  }
}

const OrderController* GameManager::OrderAt(int seat, const char* operation) const {
  const OrderController* order = _orders.Find(seat);
  if (order == nullptr)
    Log::Error(Channel::Restaurant,
               std::string(operation) + ": no open order at seat " + std::to_string(seat));
  return order;
}

float GameManager::CalculateWalkTimeDuration(const ClientController& client, const GameConfig& config) {
  const ClientView* view = client.View();
  const float speed = config.GetValue(GameParam::WalkingSpeed);
  // Without a view there is no position to measure from, and a zero speed would divide by zero;
  // both count as no walking time.
  if (view == nullptr || speed <= 0) return 0;
  const engine::Vector3 at = view->GetTransform()->Position();
  // Only x and y count, depth is ignored: from (0, 0, 5) to (3, 4) at speed 2 takes 2.5 seconds.
  return engine::Vector2::Distance({at.x, at.y}, client.TargetPosition) / speed;
}

int GameManager::CalculatePrice(int seat) {
  const OrderController* order = OrderAt(seat, "CalculatePrice");
  if (order == nullptr) return 0;
  // The base may be fractional, so the sum stays in float and is rounded once at the end: a base
  // of 7.5 plus 5 is 12.5, which pays 12.
  float price = _model->EarningPerFullOrder();
  switch (_model->Info.MainGoal) {
    case MainGoalType::Likes:
      price += static_cast<float>(CalculateLikesPrice(order->Model().Info));
      break;
    case MainGoalType::Dishes:
      price += static_cast<float>(CalculateDishesPrice(order->Model().Info));
      break;
    case MainGoalType::Coins:
      // Passes the seat rather than the order's info, because this goal also needs the served
      // flags kept in the order model.
      price += static_cast<float>(CalculateCoinsPrice(seat));
      break;
  }
  return RoundHalfToEven(price);
}

int GameManager::CalculatePriceWithoutDDA(int seat) {
  const OrderController* order = OrderAt(seat, "CalculatePriceWithoutDDA");
  if (order == nullptr) return 0;
  // Taken straight from the level info, unlike CalculatePrice, which asks the model for the
  // adjusted base. All terms are whole, so nothing is rounded.
  int price = _model->Info.EarningsPerFullOrder;
  switch (_model->Info.MainGoal) {
    case MainGoalType::Likes:
      price += CalculateLikesPrice(order->Model().Info);
      break;
    case MainGoalType::Dishes:
      price += CalculateDishesPrice(order->Model().Info);
      break;
    case MainGoalType::Coins:
      price += CalculateCoinsPrice(seat);
      break;
  }
  return price;
}

int GameManager::CalculateCoinsPrice(int seat) {
  const OrderController* order = OrderAt(seat, "CalculateCoinsPrice");
  if (order == nullptr) return 0;
  const OrderModel& model = order->Model();
  int price = 0;
  for (size_t j = 0; j < model.Info.Dishes.size(); ++j) {
    // The flags run parallel to the dishes by index. An unserved dish adds nothing, so the price
    // grows as the order is served.
    if (model.CompletedDishes[j]) price += CalculatePrice(model.Info.Dishes[j].Ingredients);
  }
  return price;
}

int GameManager::CalculateDishesPrice(const CustomerRestaurantInfo& restaurantInfo) const {
  // Counts all dishes of the order, served or not: three dishes at 2 coins pay 6 from the start.
  return _model->Info.EarningsPerLikeOrDish * static_cast<int>(restaurantInfo.Dishes.size());
}

int GameManager::CalculateLikesPrice(const CustomerRestaurantInfo& restaurantInfo) const {
  (void)restaurantInfo;
  // A flat amount per order, whatever its number of dishes.
  return _model->Info.EarningsPerLikeOrDish;
}

int GameManager::CalculatePrice(std::span<const Ingredient> ingredients) {
  int price = 0;
  // Repeated ingredients are paid each time: two at 3 coins add 6. An empty plate costs 0.
  for (Ingredient ingredient : ingredients) {
    // Looked up with find, since operator[] would insert a zero price into the shared model and
    // silence the warning below.
    auto it = _model->PricesMap.find(ingredient);
    if (it != _model->PricesMap.end()) {
      price += it->second;
    } else if (_unpricedIngredients.insert(ingredient).second) {
      Log::Warning(Channel::Restaurant, "No price for " + engine::EnumName(ingredient) + ": it pays 0 coins");
    }
  }
  return price;
}

void GameManager::FireGameEndDecision(GameEndDecision decision) {
  // A decision may leave the level, and the hub with it: nothing of the hub
  // is read after the listeners ran.
  const bool askPermission =
      decision == GameEndDecision::Win && _model->Info.Number == kNotificationInitializeLevel;
  INotificationPermission* notifications = _notificationManager;
  GAME_END_DECISION.Invoke(decision);
  if (!askPermission) return;
  // Reached only after the listeners returned; a missing service costs just the request, as the
  // decision has already been delivered.
  if (notifications != nullptr) {
    notifications->RequestPermission();
  } else {
    Log::Warning(Channel::Restaurant, "No notification service: the notification permission is not asked");
  }
}

void GameManager::FireRecycleItem(engine::GameObject* item) {
  // Stored before the event so listeners can read the new position. A null item keeps the previous
  // position, yet the event is still raised with null.
  if (item != nullptr) _lastRecycledItemPosition = item->GetTransform()->Position();
  ITEM_RECYCLE.Invoke(item);
}

}  // namespace game
