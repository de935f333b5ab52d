#pragma once
// The hub of one running level. The level modules never call each other: they
// share the level's state through it (the GameModel, the customers, the open
// orders by seat, the three kitchens) and tell each other what happened
// through its events. It also holds the rule every serving tool needs: finding
// the order a finished dish belongs to, serving it and pricing the order.
//
// Events are raised synchronously by their Fire... operations (or by
// SetPause and FinishOrder); listeners run in the order they subscribed, on a
// snapshot of the list taken at each raise, and a listener's failure reaches
// the raiser. Main thread only; one hub per level run.
#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Main/Config/GameParam.h"
#include "Main/Config/Ingredient.h"
#include "Main/Config/KitchenType.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Core/Event.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/DDA/DDAValuesModel.h"
#include "Main/Managers/NotificationManager/INotificationPermission.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Domain/IngredientStack.h"
#include "Restaurant/Domain/Kitchen.h"
#include "Restaurant/Level/Order/OrderMap.h"
#include "Restaurant/Managers/GameEndDecision.h"
#include "Restaurant/Managers/GameEndReason.h"
#include "Restaurant/Managers/IGameManager.h"
#include "Restaurant/Managers/OrderCompleteReason.h"
#include "engine/Core/TypeNames.h"
#include "engine/Math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioManager;
class AudioStrategy;
class ClientController;
class GameConfig;

class GameManager : public virtual IInjectable, public virtual IDisposable, public IGameManager {
 public:
  // Winning the level of this group number asks for the notification permission.
  static constexpr int kNotificationInitializeLevel = 5;
  static constexpr std::array<KitchenType, 3> kAllKitchens = {KitchenType::Kitchen1, KitchenType::Kitchen2,
                                                              KitchenType::Kitchen3};
  // Seconds a timed booster lasts unless a win streak says otherwise.
  static constexpr float kDefaultTemporaryBoosterDuration = 40;

  // Reads GameParam::DurationServingDish (and, for the model, ComboTimer) and
  // picks the sound strategy of the level's restaurant kind, playing through
  // the audio service (a silent one for a level of no kind, or without an
  // audio service).
  GameManager(const LevelInfo& level, const GameConfig& config, AudioManager* audioManager,
              const DDAValuesModel& ddaValuesModel);
  // Without sounds.
  GameManager(const LevelInfo& level, const GameConfig& config, const DDAValuesModel& ddaValuesModel)
      : GameManager(level, config, nullptr, ddaValuesModel) {}
  ~GameManager() override;

  // Releases nothing: the hub goes with the level.
  void Dispose() override {}

  // The events, each raised by the operation named beside it.
  Event<> LAST_CLIENT_APPEAR;                             // FireLastClientAppear
  Event<int, bool> READY_FOR_ORDER;                       // FireReadyForOrder(placeIndex, isStarted)
  Event<int, OrderCompleteReason> ORDER_COMPLETE;         // FireOrderComplete, FinishOrder
  Event<bool> PAUSED;                                     // SetPause
  Event<int, int> DISH_COMPLETE;                          // FinishOrder(orderIndex, dishIndex)
  Event<int, KitchenType> SPOT_CLEAR;                     // FireSpotClear(index, kitchen)
  Event<ClientController*> CLIENT_DESTROY;                // FireDestroyClient
  Event<GameEndReason> GAME_END;                          // FireGameEnd
  Event<> GAME_CONTINUE;                                  // FireContinue
  Event<GameEndDecision> GAME_END_DECISION;               // FireGameEndDecision
  Event<engine::GameObject*> ITEM_RECYCLE;                // FireRecycleItem
  Event<Ingredient, int> COLLECT_INGREDIENT;              // FireCollectIngredient(ingredient, index)
  Event<int> DURATION_OBJECTIVE_VALUE_ADD;                // FireAddDurationObjectiveValue
  Event<BoosterType> BOOSTER_SELECTED;                    // FireSelectBooster
  Event<> START_BAR_ENDED;                                // FireStartBarEnded
  Event<GameParam> COMBO_DISHES_REACHED;                  // FireComboDishesReached
  Event<int, bool, engine::Vector3> UPDATE_COINS_AMOUNT;  // FireUpdateCoinsAmount
  Event<> LEVEL_WIN_ANIMATIONS_FINISHED;                  // FireLevelWinAnimationsFinished
  Event<> LEVEL_WIN_REWARDS_ANIMATION_FINISHED;           // FireLevelWinRewardsAnimationFinished
  Event<> COMPLETE_LEVEL_AND_ORDERS;                      // FireCompleteLevelAndOrders
  Event<KitchenType, int> AUTO_COMPLETE_DISH;             // FireAutoCompleteDish(kitchen, index)
  Event<std::span<const Ingredient>> GIVE_DISH;           // FireGiveDish (the plate from the top)
  Event<> ADD_RAW_INGREDIENT;                             // FireAddRawIngredient
  Event<> SHOW_LEVEL_FAILED;                              // FireOnShowLevelFailed
  Event<int> START_ADD_DURATION_VALUE_ANIMATION;          // FireStartAddSecondsAnimation

  GameModel& Model() const { return *_model; }
  const std::shared_ptr<GameModel>& SharedModel() const { return _model; }
  // Every customer of the level in creation order (the customers module adds and removes them).
  std::vector<std::shared_ptr<ClientController>>& Clients() { return _clients; }
  // The open orders by seat (the orders module adds and removes them).
  OrderMap& Orders() { return _orders; }
  const OrderMap& Orders() const { return _orders; }

  bool IsPaused() const { return _isPaused; }
  // The restaurant kind's sound player; never null.
  AudioStrategy& GetAudioStrategy() const { return *_audioStrategy; }
  // World position of the last item thrown away.
  const engine::Vector3& LastRecycledItemPosition() const { return _lastRecycledItemPosition; }
  // Orders whose dishes were all served in this run.
  float CountCalculatePrice() const { return _countCalculatePrice; }
  // Seconds a timed booster lasts.
  float TemporaryBoosterDuration() const { return _temporaryBoosterDuration; }
  bool TemporaryBoosterFinished() const { return _model->TemporaryBoosterFactor() <= 0; }

  // Seconds the customer needs from where it stands to where it heads, at
  // the configured walking speed (0 without a view or a speed).
  static float CalculateWalkTimeDuration(const ClientController& client, const GameConfig& config);

  // The station's kitchen, made empty the first time it is asked for.
  // std::out_of_range for a value that is no station.
  Kitchen& GetKitchen(KitchenType kitchen);

  // Raises PAUSED(value) (its listeners still read the old IsPaused), stores
  // the value, then pauses every playing tween or plays every paused one.
  void SetPause(bool value);

  // The running win-streak event of that name and streak sets the timed-booster
  // time: the BoostersTime of the last of its steps whose WinStreakLength is at
  // most the streak. No such step keeps the time as it is.
  void ApplyTransferLiveOpsBoosterTime(GameConfig& config, const std::string& eventName, int progress);

  // Matching: the open order that still wants the dish, the most impatient
  // order first (ties in the order of Orders), its first such dish. True with
  // the seat and the dish position; false with both -1. Changes nothing.
  // The array lists the plate from the top down.
  bool CheckOnFinishOrder(int& orderIndex, int& dishIndex, std::span<const Ingredient> ingredients) const;
  bool CheckOnFinishOrder(int& orderIndex, int& dishIndex, const IngredientStack& ingredients) const;

  // Serves that dish of the seat's open order: marks it, gives patience back
  // unless it was the last missing dish, raises DISH_COMPLETE, notifies the
  // order, and when every dish is served counts it and raises
  // ORDER_COMPLETE(FinishAllDishes). A seat without an order, a dish outside
  // the order or a dish already served is logged and changes nothing.
  void FinishOrder(int orderIndex, int dishIndex);

  // Coins paid for the open order at the seat, with the difficulty's extra
  // coins, rounded half to even; the served flags are that order's own.
  int CalculatePrice(int seat);
  // The same without the difficulty's extra coins, in whole numbers.
  int CalculatePriceWithoutDDA(int seat);
  // The coins price: the prices of the dishes served so far at the seat.
  int CalculateCoinsPrice(int seat);
  int CalculateDishesPrice(const CustomerRestaurantInfo& restaurantInfo) const;
  int CalculateLikesPrice(const CustomerRestaurantInfo& restaurantInfo) const;
  // The sum of the ingredients' prices; an ingredient without a price pays 0
  // (with one warning per ingredient and level).
  int CalculatePrice(std::span<const Ingredient> ingredients);

  void FireLastClientAppear() { LAST_CLIENT_APPEAR.Invoke(); }
  void FireReadyForOrder(int placeIndex, bool isStarted) { READY_FOR_ORDER.Invoke(placeIndex, isStarted); }
  void FireOrderComplete(int placeIndex, OrderCompleteReason reason) {
    ORDER_COMPLETE.Invoke(placeIndex, reason);
  }
  void FireSpotClear(int index, KitchenType kitchen) { SPOT_CLEAR.Invoke(index, kitchen); }
  void FireDestroyClient(ClientController* client) { CLIENT_DESTROY.Invoke(client); }
  void FireGameEnd(GameEndReason reason) { GAME_END.Invoke(reason); }
  void FireContinue() { GAME_CONTINUE.Invoke(); }
  // Raises GAME_END_DECISION; a Win of the level group kNotificationInitializeLevel
  // then asks for the notification permission.
  void FireGameEndDecision(GameEndDecision decision);
  // Stores the item's world position, then raises ITEM_RECYCLE.
  void FireRecycleItem(engine::GameObject* item);
  void FireCollectIngredient(Ingredient ingredient, int index) {
    COLLECT_INGREDIENT.Invoke(ingredient, index);
  }
  void FireAddDurationObjectiveValue(int value) { DURATION_OBJECTIVE_VALUE_ADD.Invoke(value); }
  void FireSelectBooster(BoosterType booster) { BOOSTER_SELECTED.Invoke(booster); }
  void FireStartBarEnded() { START_BAR_ENDED.Invoke(); }
  void FireComboDishesReached(GameParam tier) { COMBO_DISHES_REACHED.Invoke(tier); }
  void FireUpdateCoinsAmount(int amount, bool isFly, engine::Vector3 startPosition) {
    UPDATE_COINS_AMOUNT.Invoke(amount, isFly, startPosition);
  }
  void FireLevelWinAnimationsFinished() { LEVEL_WIN_ANIMATIONS_FINISHED.Invoke(); }
  void FireLevelWinRewardsAnimationFinished() { LEVEL_WIN_REWARDS_ANIMATION_FINISHED.Invoke(); }
  void FireCompleteLevelAndOrders() override { COMPLETE_LEVEL_AND_ORDERS.Invoke(); }
  void FireAutoCompleteDish(KitchenType kitchen, int index) { AUTO_COMPLETE_DISH.Invoke(kitchen, index); }
  void FireGiveDish(std::span<const Ingredient> ingredients) { GIVE_DISH.Invoke(ingredients); }
  void FireAddRawIngredient() { ADD_RAW_INGREDIENT.Invoke(); }
  void FireOnShowLevelFailed() { SHOW_LEVEL_FAILED.Invoke(); }
  void FireStartAddSecondsAnimation(int addDurationValue) {
    START_ADD_DURATION_VALUE_ANIMATION.Invoke(addDurationValue);
  }

 protected:
  PD_INJECT(IInjectable, &GameManager::_notificationManager)

 private:
  template <class Plate>
  bool FindOrder(int& orderIndex, int& dishIndex, const Plate& plate) const;
  // The open order at the seat, or null with an error naming the caller.
  const OrderController* OrderAt(int seat, const char* operation) const;

  INotificationPermission* _notificationManager = nullptr;
  std::shared_ptr<GameModel> _model;
  std::unique_ptr<AudioStrategy> _audioStrategy;
  std::vector<std::shared_ptr<ClientController>> _clients;
  OrderMap _orders;
  std::array<std::unique_ptr<Kitchen>, kAllKitchens.size()> _kitchens;
  bool _isPaused = false;
  engine::Vector3 _lastRecycledItemPosition;
  float _countCalculatePrice = 0;
  float _temporaryBoosterDuration = kDefaultTemporaryBoosterDuration;
  float _durationServingDish;
  std::set<Ingredient> _unpricedIngredients;
};

}  // namespace game

PD_TYPE_NAME(game::GameManager, "Game.Restaurant.GameManager")
