#pragma once
// The play bot's hands in one restaurant level. Entered with the level start
// popup open, the level routine picks the start boosters of the restaurant's
// strategy (the burn proofer), taps Play, waits for the level scene and then
// plays: every frame up to 100 steps, each step filling empty cookers,
// starting and advancing one dish routine per undone dish and making one
// forced tick. A dish is prepared only when the game's own plate matching
// (GameManager::CheckOnFinishOrder) would give exactly this dish of exactly
// this order the plate, so the most impatient of several identical orders is
// served first. A goal-failed popup is continued with its booster (tapped
// once, then the bot waits for the popup to close), except a lost customer:
// then the routine ends at once and leaves that popup open for the driver. After the win popup has finished animating the dish routines
// are dropped and Continue is tapped; the routine ends when the level scene
// has gone.
//
//   BotLevelPlayer player(clock, input);              // the driver's clock and hands
//   co_yield player.ProcessLevelWithMap(*context, i);
//   const BotLevelOutcome& outcome = player.Outcome();
//   if (outcome.lostToLoseCustomer) { /* answer the goal-failed popup, retry */ }
//
// Where each ingredient comes from, which are cooked and the kitchen's scene
// paths come from the restaurant's AIStrategy; the live state (orders,
// plates, cookers, drink makers) is read from the level's GameManager in the
// context. Every tap goes through BotPathInput: waiting taps for popups,
// immediate taps of kind Touch in the kitchen. Every wait gives up at the
// BotWait limit, and a dish holding an ingredient the strategy cannot make
// fails the run when its routine would start (BotClock::Fail throws
// BotError through the routines).
//
// A dish routine is keyed by seat × 100 + dish index. It ends when its dish
// is served (by it or otherwise); a routine whose order is no longer the one
// under its seat in GameManager::Orders (the customer left, a new customer
// sat down) is dropped before the next scan, so the new order gets routines
// of its own. Every level routine starts with no dish routines.
//
// The context and the level player outlive the routines they hand out.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/DishInfo.h"
#include "Main/Config/Ingredient.h"
#include "Main/Config/KitchenType.h"
#include "Main/Config/RestaurantType.h"
#include "Restaurant/Bot/Iterator.h"
#include "Restaurant/Bot/Strategies/AIStrategy.h"
#include "engine/Runtime/Routine.h"

namespace game {

class BotClock;
class BotPathInput;
class Context;
class GameManager;
class OrderModel;

// How the last level routine ended, and what the driver's per-level report
// needs from inside the level.
struct BotLevelOutcome {
  // Left through the win popup's Continue.
  bool won = false;
  // Ended on a goal-failed popup of kind LoseCustomer, which is still open.
  bool lostToLoseCustomer = false;
  // The level's configuration row index (-1 until a level routine ran).
  int levelIndex = -1;
  RestaurantType restaurant = RestaurantType::None;
  // Engine frames the whole routine spanned, and those of its level loop.
  int64_t frames = 0;
  int64_t loopFrames = 0;
  // Forced ticks the routine made (start popup to its end) and the level
  // clock they make (forced ticks × fixed step).
  int64_t forcedTicks = 0;
  double levelClockSeconds = 0;
  // Read from the level's model when the win popup showed; -1 when the level
  // was not won.
  int mainGoalReached = -1;
  int mainGoalTarget = -1;
  int coinsWon = -1;
};

class BotLevelPlayer {
 public:
  static constexpr int kStepsPerFrame = 100;
  static constexpr int kDishKeyFactor = 100;
  static constexpr const char* kPlayButton =
      "CanvasUI/WindowLayer/LevelStart(Clone)/PopupAnimator/Content/back/Buttons/Play";
  static constexpr const char* kContinueButton = "CanvasUI/WindowLayer/LevelWin(Clone)/Buttons/Continue_button";
  static constexpr const char* kSkipTutorialButtonName = "SkipTutorialDebugButton(Clone)";
  static constexpr const char* kSkipTutorialButton =
      "CanvasUI/TutorialHintRestaurantLayer/SkipTutorialDebugButton(Clone)";
  static constexpr const char* kLevelRoot = "Level";

  BotLevelPlayer(BotClock& clock, BotPathInput& input);

  // The use-booster button of the open goal-failed popup whose scene object is `popupName`.
  static std::string UseButtonPath(const std::string& popupName);
  static int DishKey(int orderKey, int dishIndex) { return orderKey * kDishKeyFactor + dishIndex; }

  // A new strategy of the restaurant kind; None or a value outside the seven
  // kinds keeps the current one.
  void CreateStrategy(RestaurantType type);
  AIStrategy* Strategy() const { return _strategy.get(); }

  // Level routines, entered with the level start popup open: the restaurant
  // kind is that of UserManager::LevelInfo, or of GameConfig::Levels[levelIndex].
  engine::Routine ProcessLevel(Context& context);
  engine::Routine ProcessLevelWithMap(Context& context, int levelIndex);
  // How the last level routine ended (reset when the next one starts).
  const BotLevelOutcome& Outcome() const { return _outcome; }

  // Taps the tutorial skip button when one exists anywhere; ends at once otherwise.
  engine::Routine SkipTutorial();
  // Until the scene object "Level" exists, then while a loading screen shows:
  // forced tick, next frame.
  engine::Routine WaitForStartLevel(Context& context);
  // While the scene object "Level" exists: forced tick, next frame.
  engine::Routine WaitForEndLevel(Context& context);

  // One step's raw food: the strategy's raw preparation tap of each kitchen,
  // then the raw food tap once per empty cooker, kitchen by kitchen (a
  // kitchen without cookers ends it).
  void TryToPrepareRaw(GameManager& gameManager);
  // Drops dish routines whose order went away, starts one per undone dish
  // without one, then advances every routine by one step.
  void ProcessOrders(Context& context);
  // The dish routine of dish `index` of `order`, keyed `key`.
  engine::Routine FinishDish(GameManager& gameManager, int key, DishInfo dish, std::shared_ptr<OrderModel> order,
                             int index);
  // Whether the dish can be put together now in that kitchen: its cooking
  // ingredient lies on a plate or has finished cooking (burnt counts), or,
  // without one, a drink maker is ready.
  bool IsAllIngredientsReady(const std::vector<Ingredient>& ingredients, GameManager& gameManager,
                             KitchenType kitchenType) const;
  // Taps the ingredient's source, or for a cooked one its first unburnt cooker.
  void FinishIngredient(GameManager& gameManager, Ingredient ingredient, KitchenType kitchen);
  // Taps cooker number index + 1 (number 1 for -1).
  void ClickOnGrill(int index, KitchenType kitchen);
  // Taps the first plate holding exactly the dish (plate 1 when none does).
  void ClickOnSpot(GameManager& gameManager, const DishInfo& dish, KitchenType kitchen);

  // The running dish routines by dish key; an ended one leaves the map in
  // the scan that stepped it last.
  const std::map<int, Iterator>& ProcessedDishes() const { return _processedDishes; }

 private:
  engine::Routine PlayLevel(Context& context, RestaurantType type, int levelIndex);
  void ClearDishes();

  BotClock& _clock;
  BotPathInput& _input;
  std::unique_ptr<AIStrategy> _strategy;
  std::map<int, Iterator> _processedDishes;
  // The order each dish routine serves, to tell when its seat holds another one.
  std::map<int, const OrderModel*> _dishOrders;
  BotLevelOutcome _outcome;
};

}  // namespace game
