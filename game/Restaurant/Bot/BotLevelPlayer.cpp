/*
 * Plays one restaurant level as a coroutine, from the start popup until the level scene is gone.
 * PlayLevel resets the outcome, picks a strategy and taps through the popups, then loops: each
 * step feeds empty cookers, lets ProcessOrders start and advance the dish routines, and forces one
 * clock tick. The dish routines read orders, plates and cookers live from GameManager and act
 * through BotPathInput, so they keep no kitchen state of their own. _processedDishes and
 * _dishOrders use the same keys and must change together.
 */
#include "Restaurant/Bot/BotLevelPlayer.h"

#include <algorithm>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Loading/LoadingView.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Bot/BotWait.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Domain/Kitchen.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/FailedType.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/ComponentSearch.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

using InputType = UnitTests::InputType;

// Duration counts down and is compared with BurntDuration: if that is 5, a cooker at 7 is still
// cooking, while 5 and below has finished, burnt food included. An empty cooker never passes.
bool HasFinishedCooking(const BaseCookerModel& cooker) {
  return !cooker.IsEmpty() && cooker.Duration <= cooker.BurntDuration;
}

// The lower bound leaves burnt food out: with a BurntDuration of 5, a Duration of 3 passes and 0
// doesn't.
bool HasCookedUnburnt(const BaseCookerModel& cooker) { return HasFinishedCooking(cooker) && cooker.Duration > 0; }

// CheckOnFinishOrder and the plates' IsSame are both given the dish's ingredients back to front.
std::vector<Ingredient> Reversed(const std::vector<Ingredient>& ingredients) {
  return {ingredients.rbegin(), ingredients.rend()};
}

// Null while the context holds no GameManager, so the result must be tested before use.
GameManager* LevelHub(Context& context) {
  return context.Contains<GameManager>() ? context.Get<GameManager>() : nullptr;
}

}  // namespace

BotLevelPlayer::BotLevelPlayer(BotClock& clock, BotPathInput& input) : _clock(clock), _input(input) {}

std::string BotLevelPlayer::UseButtonPath(const std::string& popupName) {
  return "CanvasUI/WindowLayer/" + popupName + "/PopupAnimator/Content/ContentParentInner/ParentForButtons/UseButton";
}

void BotLevelPlayer::CreateStrategy(RestaurantType type) {
  if (std::unique_ptr<AIStrategy> strategy = AIStrategy::Create(type)) _strategy = std::move(strategy);
}

// Not a coroutine itself: the level info is read at the call, and its type and index go by value
// into the routine that is returned.
engine::Routine BotLevelPlayer::ProcessLevel(Context& context) {
  const LevelInfo& info = context.Get<UserManager>()->LevelInfo();
  return PlayLevel(context, info.Type, info.Index);
}

engine::Routine BotLevelPlayer::ProcessLevelWithMap(Context& context, int levelIndex) {
  const std::vector<LevelInfo>& levels = context.Get<GameConfig>()->Levels();
  RestaurantType type = RestaurantType::None;
  // An index outside the table leaves None, for which CreateStrategy keeps the current strategy.
  if (levelIndex >= 0 && levelIndex < static_cast<int>(levels.size())) type = levels[levelIndex].Type;
  return PlayLevel(context, type, levelIndex);
}

engine::Routine BotLevelPlayer::PlayLevel(Context& context, RestaurantType type, int levelIndex) {
  // Dish routines of an earlier level (left behind by a lost customer) belong to a level that is gone.
  ClearDishes();
  _outcome = BotLevelOutcome();
  _outcome.levelIndex = levelIndex;
  _outcome.restaurant = type;
  // The outcome reports differences from these start values: a clock that goes from 5000 to 5300
  // gives 300 forced ticks.
  const int64_t startTicks = _clock.ForcedTicks();
  const int64_t startFrame = engine::Time::FrameCount();
  // Called on both normal exits. An exception from Fail skips it, which leaves frames and
  // forcedTicks at 0.
  auto finishOutcome = [&] {
    _outcome.frames = engine::Time::FrameCount() - startFrame;
    _outcome.forcedTicks = _clock.ForcedTicks() - startTicks;
    _outcome.levelClockSeconds = static_cast<double>(_outcome.forcedTicks) * engine::Time::FixedDeltaTime();
  };

  CreateStrategy(type);
  // A kind without a strategy keeps the former one, so this fires only while none has ever been
  // created.
  if (!_strategy) _clock.Fail("No bot strategy for the restaurant of level " + std::to_string(levelIndex));
  for (const std::string& path : _strategy->GetLevelStartBoosterButtons())
    co_yield _input.ClickOnPath(path, InputType::Click);
  co_yield _input.ClickOnPath(kPlayButton, InputType::Click);
  co_yield WaitForStartLevel(context);

  const int64_t loopStart = engine::Time::FrameCount();
  // Counts passes of the outer loop, not engine frames. The popup waits inside a pass are counted
  // by their own BotWait.
  int64_t loopFrames = 0;
  bool won = false;
  while (!won) {
    co_yield SkipTutorial();
    // Without a popup the whole batch runs with no yield, so one engine frame moves the level
    // clock by 100 fixed steps; at a step of 0.02 s that is 2 s.
    for (int step = 0; step < kStepsPerFrame && !won; ++step) {
      if (GameManager* hub = LevelHub(context)) {
        TryToPrepareRaw(*hub);
        ProcessOrders(context);
      }
      _clock.ForceUpdate();

      // Looked for after the tick, so a popup opened during this step is met before the next step
      // taps the kitchen again.
      if (auto* failed = engine::ComponentSearch::FindFirstActive<LevelGoalFailedPopupView>()) {
        if (failed->FailedType() == FailedType::LoseCustomer) {
          ClearDishes();
          _outcome.lostToLoseCustomer = true;
          _outcome.loopFrames = engine::Time::FrameCount() - loopStart;
          finishOutcome();
          co_return;
        }
        // A copy of the name, because the popup may be destroyed while the routine is suspended in
        // the tap or the wait.
        const std::string popupName = failed->GetGameObject()->Name();
        co_yield _input.ClickOnPath(UseButtonPath(popupName), InputType::Click);
        // The popup takes a while to close; a second tap could spend a second booster.
        BotWait closing(_clock, "the goal-failed popup's close", popupName);
        while (engine::ComponentSearch::FindFirstActive<LevelGoalFailedPopupView>() != nullptr) {
          closing.CountFrame();
          co_yield nullptr;
        }
      }

      if (auto* win = engine::ComponentSearch::FindFirstActive<LevelWinPopupView>()) {
        // Read before Continue is tapped, while the level's GameManager can still be found;
        // without one the three values stay at -1.
        if (GameManager* hub = LevelHub(context)) {
          _outcome.mainGoalReached = hub->Model().MainGoalValue();
          _outcome.mainGoalTarget = hub->Model().Info.MainGoalValue;
          _outcome.coinsWon = hub->Model().Coins();
        }
        BotWait wait(_clock, "the win popup's animation", "LevelWinPopupView");
        // The popup is searched for again after each yield rather than kept, as it may go away
        // between frames.
        while ((win = engine::ComponentSearch::FindFirstActive<LevelWinPopupView>()) != nullptr &&
               win->IsAnimating()) {
          wait.CountFrame();
          co_yield nullptr;
        }
        // Dish routines hold a reference to the level's GameManager, so they are dropped before
        // Continue takes the level down.
        ClearDishes();
        co_yield _input.ClickOnPath(kContinueButton, InputType::Click);
        won = true;
      }
    }
    if (won) break;
    // A level that never ends would keep the bot here for good.
    if (++loopFrames >= BotWait::kFrameLimit)
      _clock.Fail("Gave up playing level " + std::to_string(levelIndex) + " after " + std::to_string(loopFrames) +
                  " frames of its level loop");
    co_yield nullptr;
  }
  _outcome.loopFrames = engine::Time::FrameCount() - loopStart;
  co_yield WaitForEndLevel(context);
  // Set only after the level scene has gone, so a failure in the wait above leaves it false.
  _outcome.won = true;
  finishOutcome();
}

void BotLevelPlayer::ClearDishes() {
  _processedDishes.clear();
  _dishOrders.clear();
}

engine::Routine BotLevelPlayer::SkipTutorial() {
  // ClickOnPath waits for its path, so without this test a level with no skip button would be held
  // up here.
  if (engine::GameObject::Find(kSkipTutorialButtonName) == nullptr) co_return;
  co_yield _input.ClickOnPath(kSkipTutorialButton, InputType::Click);
}

engine::Routine BotLevelPlayer::WaitForStartLevel(Context&) {
  {
    BotWait wait(_clock, "WaitForStartLevel", kLevelRoot);
    while (engine::GameObject::Find(kLevelRoot) == nullptr) {
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  // A second BotWait, so the frames spent waiting for the scene don't count against the loading
  // screen.
  BotWait wait(_clock, "WaitForStartLevel", "LoadingView");
  while (engine::ComponentSearch::FindFirstActive<LoadingView>() != nullptr) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
}

engine::Routine BotLevelPlayer::WaitForEndLevel(Context&) {
  BotWait wait(_clock, "WaitForEndLevel", kLevelRoot);
  while (engine::GameObject::Find(kLevelRoot) != nullptr) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
}

void BotLevelPlayer::TryToPrepareRaw(GameManager& gameManager) {
  for (KitchenType kitchen : GameManager::kAllKitchens) {
    // An empty path means there is nothing to prepare in this kitchen. These taps all come before
    // the first raw food tap.
    const std::string path = _strategy->TryToPrepareRaw(kitchen);
    if (!path.empty()) _input.ImmediateClickOnPath(path, InputType::Touch);
  }
  for (KitchenType kitchen : GameManager::kAllKitchens) {
    const Kitchen& station = gameManager.GetKitchen(kitchen);
    // A kitchen without cookers ends the raw food: a missing second kitchen also skips the third.
    if (station.Cookers.empty()) return;
    const std::string raw = _strategy->GetRawModuleName(kitchen);
    // IsEmpty is read right before each tap, and every tap goes to the same source: three cookers
    // with two empty ones get two taps, unless a tap changes a later cooker.
    for (const auto& cooker : station.Cookers)
      if (cooker->IsEmpty()) _input.ImmediateClickOnPath(raw, InputType::Touch);
  }
}

void BotLevelPlayer::ProcessOrders(Context& context) {
  GameManager* gameManager = LevelHub(context);
  if (gameManager == nullptr) return;
  const OrderMap& orders = gameManager->Orders();

  // A routine whose order left undone would otherwise hold its key for good,
  // and the next customer at that seat would get no routine for that dish.
  for (auto it = _processedDishes.begin(); it != _processedDishes.end();) {
    const int key = it->first;
    // Integer division takes the seat back out of the key: 203 / 100 is seat 2, leaving dish 3.
    // This holds while dish indices stay below 100.
    const OrderController* current = orders.Find(key / kDishKeyFactor);
    const auto owner = _dishOrders.find(key);
    // Addresses are compared, not contents, so an identical order from a new customer still counts
    // as another one. The routine's own shared_ptr keeps the old model alive, so its address can't
    // be reused meanwhile.
    const bool gone = owner == _dishOrders.end() || current == nullptr || &current->Model() != owner->second;
    if (gone) {
      _dishOrders.erase(key);
      // erase returns the next entry, which is why only the other branch advances the iterator.
      it = _processedDishes.erase(it);
    } else {
      ++it;
    }
  }

  for (const OrderMap::Entry& entry : orders) {
    const std::shared_ptr<OrderModel>& model = entry.Order->SharedModel();
    const std::vector<DishInfo>& dishes = model->Info.Dishes;
    for (int d = 0; d < static_cast<int>(dishes.size()); ++d) {
      const int key = DishKey(entry.Seat, d);
      if (_processedDishes.count(key) != 0) continue;
      // CompletedDishes may be shorter than the dish list; a dish without an entry counts as
      // undone.
      if (d < static_cast<int>(model->CompletedDishes.size()) && model->CompletedDishes[d]) continue;
      if (std::optional<Ingredient> missing = _strategy->FindUnmakeableIngredient(dishes[d].Ingredients))
        _clock.Fail(AIStrategy::UnmakeableDishMessage(dishes[d], *missing));
      // Recorded along with the routine, because the cleanup above drops any routine that has no
      // order here.
      _dishOrders[key] = model.get();
      _processedDishes.emplace(key, Iterator(FinishDish(*gameManager, key, dishes[d], model, d)));
    }
  }

  // The keys are copied first so that ended routines can be erased during the walk.
  std::vector<int> keys;
  keys.reserve(_processedDishes.size());
  for (const auto& [key, iterator] : _processedDishes) keys.push_back(key);
  for (int key : keys) {
    auto it = _processedDishes.find(key);
    if (it == _processedDishes.end()) continue;
    while (it->second.Step()) {
    }
    // An ended dish routine leaves the map here, never from inside its own step.
    if (it->second.Done()) {
      _processedDishes.erase(it);
      _dishOrders.erase(key);
    }
  }
}

// Each pass asks the game which order and dish a plate of these ingredients would go to, and acts
// only when that is this routine's own key. With the same dish at seats 1 and 2, keys 100 and 200,
// routine 200 waits while the game picks seat 1. The dish and the order are held by value, so they
// outlast the customer; the GameManager is only referenced.
engine::Routine BotLevelPlayer::FinishDish(GameManager& gameManager, int key, DishInfo dish,
                                           std::shared_ptr<OrderModel> order, int index) {
  const std::vector<Ingredient> reversed = Reversed(dish.Ingredients);
  // An empty dish has no first ingredient to ask about, so it falls back to Kitchen1.
  const KitchenType kitchen =
      dish.Ingredients.empty() ? KitchenType::Kitchen1 : _strategy->GetKitchen(dish.Ingredients[0]);
  // Two values of -1 make the key -101, which no seat and dish counted from 0 can have, so nothing
  // is put together before a first match.
  int orderIndex = -1;
  int dishIndex = -1;
  while (true) {
    // Served, by this routine or otherwise: the routine ends and its entry goes.
    if (index < static_cast<int>(order->CompletedDishes.size()) && order->CompletedDishes[index]) co_return;
    if (!gameManager.CheckOnFinishOrder(orderIndex, dishIndex, reversed)) co_yield nullptr;
    // Only the dish the game itself would hand this plate to is put together.
    if (DishKey(orderIndex, dishIndex) == key && IsAllIngredientsReady(dish.Ingredients, gameManager, kitchen)) {
      // There is no yield between these taps, so no other dish routine can tap in the middle of
      // this dish.
      for (Ingredient ingredient : dish.Ingredients) FinishIngredient(gameManager, ingredient, kitchen);
      Ingredient cooking = Ingredient::None;
      // The plate is tapped only for a dish with a cooked ingredient. The value written to cooking
      // isn't needed here, just the answer.
      if (_strategy->IsContainsCookingIngredient(dish.Ingredients, cooking))
        ClickOnSpot(gameManager, dish, kitchen);
      // Ends after one round of taps. If the dish is still undone, the next ProcessOrders scan
      // starts a new routine for it.
      co_return;
    }
    co_yield nullptr;
  }
}

bool BotLevelPlayer::IsAllIngredientsReady(const std::vector<Ingredient>& ingredients, GameManager& gameManager,
                                           KitchenType kitchenType) const {
  const Kitchen& kitchen = gameManager.GetKitchen(kitchenType);
  if (!_strategy->IsAllIngredientsReady(ingredients, kitchen)) return false;
  Ingredient cooking = Ingredient::None;
  for (Ingredient ingredient : ingredients)
    if (_strategy->IsCookingIngredient(ingredient)) {
      cooking = ingredient;
      break;
    }
  if (cooking != Ingredient::None) {
    // One plate with the cooking ingredient is enough here, whatever else lies on it.
    for (const auto& spot : kitchen.Spots)
      if (spot->Contains(cooking)) return true;
    // Burnt food counts: the burn proofer keeps it from happening.
    return std::any_of(kitchen.Cookers.begin(), kitchen.Cookers.end(),
                       [](const auto& cooker) { return HasFinishedCooking(*cooker); });
  }
  // A station with several machines (the fast-food juice, potatoes and cheese
  // sticks) answers by the machines of the dish's own food; any machine counts
  // where none of them makes it (a glass stand, a bottle).
  const auto makesIt = [&](const auto& maker) {
    return std::find(ingredients.begin(), ingredients.end(), maker->Ingredient) != ingredients.end();
  };
  const bool own = std::any_of(kitchen.DrinkMakers.begin(), kitchen.DrinkMakers.end(), makesIt);
  // With no drink makers at all this is false, so a dish without a cooking ingredient waits. A
  // Duration of 0 or less counts as ready without IsReady.
  return std::any_of(kitchen.DrinkMakers.begin(), kitchen.DrinkMakers.end(), [&](const auto& maker) {
    return (!own || makesIt(maker)) && (maker->Duration <= 0 || maker->IsReady);
  });
}

void BotLevelPlayer::FinishIngredient(GameManager& gameManager, Ingredient ingredient, KitchenType kitchen) {
  if (!_strategy->IsCookingIngredient(ingredient)) {
    const std::map<Ingredient, std::string> paths = _strategy->GetPathesMap();
    const auto path = paths.find(ingredient);
    if (path == paths.end())
      _clock.Fail("The bot has no source for " + std::string(engine::EnumName(ingredient)) + " in " +
                  std::string(engine::EnumName(kitchen)));
    _input.ImmediateClickOnPath(path->second, InputType::Touch);
    return;
  }
  const auto& cookers = gameManager.GetKitchen(kitchen).Cookers;
  // The first fit by index wins: for cookers that are empty, burnt and cooked the index is 2, and
  // ClickOnGrill taps number 3.
  int index = -1;
  for (int i = 0; i < static_cast<int>(cookers.size()); ++i)
    if (HasCookedUnburnt(*cookers[i])) {
      index = i;
      break;
    }
  ClickOnGrill(index, kitchen);
}

void BotLevelPlayer::ClickOnGrill(int index, KitchenType kitchen) {
  // Scene paths number the cookers from 1, the list from 0.
  const int number = index == -1 ? 1 : index + 1;
  _input.ImmediateClickOnPath(AIStrategy::FormatPath(_strategy->GetGrillModuleName(kitchen), number),
                              InputType::Touch);
}

void BotLevelPlayer::ClickOnSpot(GameManager& gameManager, const DishInfo& dish, KitchenType kitchen) {
  const std::vector<Ingredient> reversed = Reversed(dish.Ingredients);
  const auto& spots = gameManager.GetKitchen(kitchen).Spots;
  // Plate numbers start at 1 too: a match at index 2 taps plate 3.
  int number = 1;
  for (int i = 0; i < static_cast<int>(spots.size()); ++i)
    if (spots[i]->IsSame(reversed)) {
      number = i + 1;
      break;
    }
  _input.ImmediateClickOnPath(AIStrategy::FormatPath(_strategy->GetSpotModuleName(kitchen), number),
                              InputType::Touch);
}

}  // namespace game
