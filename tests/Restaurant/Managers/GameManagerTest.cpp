/*
 * Tests the level's central manager directly, without playing a level: which order gets a finished
 * dish, what serving changes, what an order pays, and how pause, kitchens, timed boosters and the
 * end decision behave. Hub builds a manager and Open seats an order in it, so Hub comes first, and
 * a second Hub call drops the earlier manager with its orders. Tests then call the manager and
 * listen to its events, often reading its state inside a callback to pin down what has already
 * changed at that moment. The log and the tweens are shared by all tests and are reset for each.
 */
#include "Restaurant/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/NotificationManager/INotificationPermission.h"
#include "Restaurant/Support/ChangeCounter.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace game {
namespace {

using namespace test;

// Ingredients are listed from the bottom up, so the bun lies under the steak. The matching tests
// rely on that order.
const DishInfo kBurger = Dish("Burger", {kBun, kSteak});
const DishInfo kDrink = Dish("Juice", {kJuice});

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several tests expect a message exactly once, which holds only if lines of earlier tests are
    // gone. The pause test counts playing tweens and needs the same clean start.
    Log::ResetForTests();
    engine::Tweens::Reset();
  }
  void TearDown() override { engine::Tweens::Reset(); }

  // Replaces the manager on each call, so references taken from an earlier one, such as an order
  // or a kitchen, must not be used afterwards.
  GameManager& Hub(const LevelInfo& level = test::CoinsLevel(), DDAValuesModel dda = {}) {
    _hub = std::make_unique<GameManager>(level, *_config, dda);
    return *_hub;
  }

  // Seats a customer with the record and the patience left.
  OrderModel& Open(int seat, CustomerRestaurantInfo record, float duration = 20, float maxDuration = 20) {
    auto model = std::make_shared<OrderModel>(maxDuration, std::move(record), false);
    // The constructor takes the full patience. What is left of it is set separately, so an order
    // can start partly used up.
    model->Duration = duration;
    // The returned reference points into the model that the seated order keeps, so it is good only
    // as long as that order stays. A seat that does not accept the order fails the test here.
    EXPECT_TRUE(_hub->Orders().Add(seat, std::make_shared<OrderController>(model, nullptr)));
    return *model;
  }

  // Declared before the manager that is built from it, so it is destroyed after it.
  std::unique_ptr<GameConfig> _config = test::ConfigWithParameters();
  std::unique_ptr<GameManager> _hub;
};

// The seat is the key of the order and the dish is the position in that order's record. With no
// match both are -1.
struct Match {
  bool found;
  int seat;
  int dish;
  bool operator==(const Match&) const = default;
};

// Asks both forms of the question and expects the same answer.
Match Ask(const GameManager& hub, std::vector<Ingredient> bottomUp) {
  const IngredientStack plate(bottomUp);
  // 99 is neither a seat in use nor the -1 of a failed search, so a call that leaves its outputs
  // unwritten shows up.
  int seat = 99, dish = 99;
  const bool found = hub.CheckOnFinishOrder(seat, dish, plate);
  int arraySeat = 99, arrayDish = 99;
  // The array runs from the top down, the reverse of the list passed in. Both forms must still
  // agree on the result, the seat and the dish.
  const std::vector<Ingredient> topFirst = plate.ToArray();
  EXPECT_EQ(hub.CheckOnFinishOrder(arraySeat, arrayDish, topFirst), found);
  EXPECT_EQ(arraySeat, seat);
  EXPECT_EQ(arrayDish, dish);
  return {found, seat, dish};
}

TEST_F(GameManagerTest, TheMostImpatientOrderGetsTheDishWhateverItsSeatOrDishPosition) {
  Hub();
  Open(0, Record({kBurger}), 15);
  // With 5 s left this customer comes before the one at seat 0 with 15 s, although the burger is
  // only the second dish of the order.
  Open(2, Record({kDrink, kBurger}), 5);
  EXPECT_EQ(Ask(*_hub, {kBun, kSteak}), (Match{true, 2, 1}));
  EXPECT_EQ(Ask(*_hub, {kJuice}), (Match{true, 2, 0}));
}

TEST_F(GameManagerTest, EqualPatienceKeepsTheOrderOfTheOrders) {
  Hub();
  // Seats are filled in the order 3, 1, 0 with the same patience, so the winner shows that a tie
  // goes by place in the collection and not by seat number.
  Open(3, Record({kBurger}), 10);
  Open(1, Record({kBurger}), 10);
  Open(0, Record({kBurger}), 10);
  EXPECT_EQ(Ask(*_hub, {kBun, kSteak}), (Match{true, 3, 0}));
  // An order seated after a customer left takes the leaver's place.
  _hub->Orders().Remove(3);
  Open(2, Record({kBurger}), 10);
  EXPECT_EQ(Ask(*_hub, {kBun, kSteak}), (Match{true, 2, 0}));
}

TEST_F(GameManagerTest, ServedDishesAreSkipped) {
  Hub();
  OrderModel& first = Open(0, Record({kBurger, kBurger}), 5);
  Open(1, Record({kBurger}), 12);
  // Set directly and not through FinishOrder, so the patience stays at 5 and this order remains
  // the most impatient one.
  first.CompletedDishes[0] = true;
  EXPECT_EQ(Ask(*_hub, {kBun, kSteak}), (Match{true, 0, 1}));
  first.CompletedDishes[1] = true;
  // With both burgers served the impatient order has nothing left to match, and the dish goes to
  // the customer with 12 s.
  EXPECT_EQ(Ask(*_hub, {kBun, kSteak}), (Match{true, 1, 0}));
}

TEST_F(GameManagerTest, NoMatchGivesMinusOneForAWrongStackAnEmptyPlateOrNoOrder) {
  Hub();
  // Asked before anyone is seated, which covers the case of no orders at all.
  EXPECT_EQ(Ask(*_hub, {kBun, kSteak}), (Match{false, -1, -1}));
  Open(0, Record({kBurger}), 8);
  EXPECT_EQ(Ask(*_hub, {kSteak, kBun}), (Match{false, -1, -1}));  // the burger upside down
  // Part of a dish is no match: the whole stack has to be equal.
  EXPECT_EQ(Ask(*_hub, {kBun}), (Match{false, -1, -1}));
  EXPECT_EQ(Ask(*_hub, {}), (Match{false, -1, -1}));
  // An empty plate is the dish of no ingredients.
  Open(1, Record({Dish("None", {})}), 9);
  EXPECT_EQ(Ask(*_hub, {}), (Match{true, 1, 0}));
}

TEST_F(GameManagerTest, ServingGivesPatienceBackUpToTheFullExceptForTheLastDish) {
  struct Case {
    float before;
    int dishes;
    float after;
  };
  // Serving bonus 5 s, full patience 20 s.
  const Case cases[] = {{3, 2, 8}, {18, 2, 20}, {3, 1, 3}, {-1, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Hub();
    // The order holds the same drink as many times as the case says, so serving dish 0 finishes it
    // only when that number is 1.
    OrderModel& order = Open(0, Record(std::vector<DishInfo>(c.dishes, kDrink)), c.before);
    _hub->FinishOrder(0, 0);
    EXPECT_FLOAT_EQ(order.Duration, c.after);
    EXPECT_TRUE(order.CompletedDishes[0]);
  }
}

TEST_F(GameManagerTest, ServingTheLastDishRaisesDishCompleteThenOrderCompleteWhileTheOrderIsOpen) {
  Hub();
  OrderModel& order = Open(2, Record({kBurger, kDrink}), 10);
  std::vector<std::string> journal;
  // Writes into the same journal as the callbacks below, so the redraw of the order can be placed
  // between the events.
  test::ChangeCounter bubble(order, &journal, "redraw");
  _hub->DISH_COMPLETE.Add(Callback<int, int>([&](int seat, int dish) {
    journal.push_back("dish " + std::to_string(seat) + "/" + std::to_string(dish));
  }));
  _hub->ORDER_COMPLETE.Add(Callback<int, OrderCompleteReason>([&](int seat, OrderCompleteReason reason) {
    EXPECT_EQ(reason, OrderCompleteReason::FinishAllDishes);
    // Listeners of the completed order can still look it up, because it is not removed before they
    // are told.
    EXPECT_TRUE(_hub->Orders().Contains(seat));
    journal.push_back("order " + std::to_string(seat));
  }));
  _hub->FinishOrder(2, 1);
  // Dishes may be served in any order. Serving the second one first is announced and redrawn, but
  // it does not complete the order.
  EXPECT_EQ(journal, (std::vector<std::string>{"dish 2/1", "redraw"}));
  // This counter goes up once for each finished order and not for each dish.
  EXPECT_EQ(_hub->CountCalculatePrice(), 0);
  _hub->FinishOrder(2, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"dish 2/1", "redraw", "dish 2/0", "redraw", "order 2"}));
  EXPECT_EQ(_hub->CountCalculatePrice(), 1);
}

TEST_F(GameManagerTest, AListenerThatClosesTheOrderWhileItIsServedLeavesNothingDangling) {
  Hub();
  Open(0, Record({kDrink}), 10);
  bool completed = false;
  // Removes the order in the middle of FinishOrder, which still has to raise the completion event.
  // Whatever it needs of the order after this callback must outlive the removal.
  _hub->DISH_COMPLETE.Add(Callback<int, int>([&](int seat, int) { _hub->Orders().Remove(seat); }));
  _hub->ORDER_COMPLETE.Add(
      Callback<int, OrderCompleteReason>([&](int, OrderCompleteReason) { completed = true; }));
  _hub->FinishOrder(0, 0);
  EXPECT_TRUE(completed);
}

TEST_F(GameManagerTest, ServingWhatIsNotThereIsLoggedAndChangesNothing) {
  Hub();
  OrderModel& order = Open(0, Record({kDrink, kDrink}), 10);
  order.CompletedDishes[1] = true;
  int events = 0;
  _hub->DISH_COMPLETE.Add(Callback<int, int>([&](int, int) { ++events; }));
  // Four calls that must be turned down: an empty seat, a dish past the end, a negative dish, and
  // one that is already served. Each logs its own message and leaves the patience, the flags and
  // the listeners untouched.
  _hub->FinishOrder(1, 0);
  _hub->FinishOrder(0, 2);
  _hub->FinishOrder(0, -1);
  _hub->FinishOrder(0, 1);
  EXPECT_EQ(events, 0);
  EXPECT_FLOAT_EQ(order.Duration, 10);
  EXPECT_EQ(order.CompletedDishes, (std::vector<bool>{false, true}));
  EXPECT_EQ(test::CountLogged("FinishOrder: no open order at seat 1"), 1);
  EXPECT_EQ(test::CountLogged("FinishOrder: the order at seat 0 has no dish 2"), 1);
  EXPECT_EQ(test::CountLogged("FinishOrder: the order at seat 0 has no dish -1"), 1);
  EXPECT_EQ(test::CountLogged("FinishOrder: dish 1 of the order at seat 0 is already served"), 1);
}

// Dishes priced 3 (bun 1 + steak 2) and 4 (juice).
void PriceTheTools(GameModel& model) {
  model.PricesMap[kBun] = 1;
  model.PricesMap[kSteak] = 2;
  model.PricesMap[kJuice] = 4;
}

TEST_F(GameManagerTest, CoinsOrderPricesRoundHalvesToEvenAndWithoutDifficultyStayWhole) {
  struct Case {
    float extraCoins;
    int price;
  };
  // The whole price is 10 for the order + 3 + 4 = 17. Halves go to the even neighbour: 17.5 and
  // 18.5 both give 18, 19.5 gives 20 and 16.5 gives 16.
  const Case cases[] = {{0, 17}, {0.5f, 18}, {1.5f, 18}, {2.5f, 20}, {-0.5f, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extraCoins);
    // The extra coins are the first of the difficulty values. Each case needs a new manager
    // because they are passed in at construction.
    Hub(test::CoinsLevel(), DDAValuesModel{c.extraCoins, 0, 0, 0});
    PriceTheTools(_hub->Model());
    Open(1, Record({kBurger, kDrink}));
    _hub->FinishOrder(1, 0);
    _hub->FinishOrder(1, 1);
    EXPECT_EQ(_hub->CalculatePrice(1), c.price);
    EXPECT_EQ(_hub->CalculatePriceWithoutDDA(1), 17);
  }
}

TEST_F(GameManagerTest, CoinsPriceCountsOnlyTheDishesServedSoFar) {
  Hub();
  PriceTheTools(_hub->Model());
  Open(0, Record({kBurger, kDrink}));
  EXPECT_EQ(_hub->CalculateCoinsPrice(0), 0);
  // With no dish served the price is just the 10 coins paid per order. The juice then adds 4,
  // which makes 14.
  EXPECT_EQ(_hub->CalculatePriceWithoutDDA(0), 10);
  _hub->FinishOrder(0, 1);
  EXPECT_EQ(_hub->CalculateCoinsPrice(0), 4);
  EXPECT_EQ(_hub->CalculatePrice(0), 14);
}

TEST_F(GameManagerTest, TwoOrdersOfEqualDishesArePricedFromTheirOwnSeat) {
  Hub();
  _hub->Model().PricesMap = {{kBun, 10}, {kSteak, 12}};
  const DishInfo bun = Dish("Bun", {kBun});
  const DishInfo steak = Dish("Steak", {kSteak});
  // Both customers have equal records, so a price looked up by the dishes instead of the seat
  // would mix them up. Seat 0 gets 10 + 12 = 22 for the steak alone, seat 1 gets 10 + 10 + 12 =
  // 32.
  Open(0, Record({bun, steak}));
  Open(1, Record({bun, steak}));
  _hub->FinishOrder(0, 1);  // the first customer has only the steak so far
  _hub->FinishOrder(1, 0);
  _hub->FinishOrder(1, 1);
  EXPECT_EQ(_hub->CalculatePrice(1), 32);
  EXPECT_EQ(_hub->CalculatePriceWithoutDDA(1), 32);
  EXPECT_EQ(_hub->CalculatePrice(0), 22);
}

TEST_F(GameManagerTest, LikesAndDishesLevelsAddTheirEarningsPerLikeOrDish) {
  struct Case {
    MainGoalType goal;
    int price;
  };
  // 10 per order (+ 0.5 from the difficulty), 2 per like or dish, three dishes.
  const Case cases[] = {{MainGoalType::Likes, 12}, {MainGoalType::Dishes, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.goal));
    LevelInfo level = test::CoinsLevel();
    level.MainGoal = c.goal;
    Hub(level, DDAValuesModel{0.5f, 0, 0, 0});
    // No dish is served and no ingredient has a price, so these two goals pay by the record of the
    // order and not by what was handed out.
    Open(0, Record({kBurger, kDrink, kDrink}));
    EXPECT_EQ(_hub->CalculatePrice(0), c.price);
    EXPECT_EQ(_hub->CalculatePriceWithoutDDA(0), c.price);
    EXPECT_EQ(_hub->CalculateLikesPrice(_hub->Orders().Find(0)->Model().Info), 2);
    EXPECT_EQ(_hub->CalculateDishesPrice(_hub->Orders().Find(0)->Model().Info), 6);
  }
}

TEST_F(GameManagerTest, AnIngredientWithoutAPricePaysNothingWithOneWarning) {
  Hub();
  _hub->Model().PricesMap[kBun] = 3;
  const std::vector<Ingredient> burger = {kBun, kSteak};
  EXPECT_EQ(_hub->CalculatePrice(burger), 3);
  // Asked twice on purpose: the price stays 3, but the warning about the steak is written only the
  // first time.
  EXPECT_EQ(_hub->CalculatePrice(burger), 3);
  EXPECT_EQ(test::CountLogged("No price for SteakHouseSteak: it pays 0 coins"), 1);
}

TEST_F(GameManagerTest, PricingASeatWithoutAnOrderIsLoggedAndPaysNothing) {
  Hub();
  // Each of the two methods logs under its own name, so the message tells which call had no order.
  EXPECT_EQ(_hub->CalculatePrice(3), 0);
  EXPECT_EQ(_hub->CalculatePriceWithoutDDA(3), 0);
  EXPECT_EQ(test::CountLogged("CalculatePrice: no open order at seat 3"), 1);
  EXPECT_EQ(test::CountLogged("CalculatePriceWithoutDDA: no open order at seat 3"), 1);
}

TEST_F(GameManagerTest, PauseIsAnnouncedBeforeItIsStoredAndHoldsEveryTween) {
  Hub();
  float value = 0;
  // A tween that runs for a second gives the pause something to hold. It drops out of the playing
  // count during the pause and is back after it.
  engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  std::vector<std::pair<bool, bool>> heard;  // (payload, IsPaused while told)
  // Records the stored flag at the moment of the event. On the first pause listeners hear true
  // while IsPaused is still false.
  _hub->PAUSED.Add(Callback<bool>([&](bool paused) { heard.emplace_back(paused, _hub->IsPaused()); }));
  _hub->SetPause(true);
  EXPECT_TRUE(_hub->IsPaused());
  EXPECT_EQ(engine::Tweens::PlayingCount(), 0);
  // A repeated pause is announced again, which gives the middle pair, where the flag is already
  // true.
  _hub->SetPause(true);
  _hub->SetPause(false);
  EXPECT_FALSE(_hub->IsPaused());
  EXPECT_EQ(engine::Tweens::PlayingCount(), 1);
  EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, true}}));
}

TEST_F(GameManagerTest, EachStationHasOneKitchenMadeWhenFirstAskedFor) {
  Hub();
  // The reference has to stay good while other kitchens are asked for, since callers keep it and
  // fill in its spots.
  Kitchen& first = _hub->GetKitchen(KitchenType::Kitchen1);
  EXPECT_TRUE(first.Spots.empty());
  EXPECT_EQ(first.Garnish3, nullptr);
  first.Spots.push_back(std::make_shared<SpotModel>(KitchenType::Kitchen1));
  EXPECT_EQ(&_hub->GetKitchen(KitchenType::Kitchen1), &first);
  EXPECT_NE(&_hub->GetKitchen(KitchenType::Kitchen3), &first);
  // Values outside the known stations throw instead of making a new kitchen, both above the range
  // and below it.
  EXPECT_THROW(_hub->GetKitchen(static_cast<KitchenType>(3)), std::out_of_range);
  EXPECT_THROW(_hub->GetKitchen(static_cast<KitchenType>(-1)), std::out_of_range);
}

// Counts the requests, so a test can tell both whether the question was asked and when.
class PermissionProbe : public INotificationPermission {
 public:
  void RequestPermission() override { ++Asked; }
  int Asked = 0;
};

TEST_F(GameManagerTest, WinningTheFifthLevelAsksForTheNotificationPermission) {
  struct Case {
    int number;
    GameEndDecision decision;
    int asked;
  };
  // Only a win of level 5 asks. Levels 4 and 6 check the neighbours on both sides, and the other
  // two decisions on level 5 show that the number alone is not enough.
  const Case cases[] = {{5, GameEndDecision::Win, 1},
                        {4, GameEndDecision::Win, 0},
                        {6, GameEndDecision::Win, 0},
                        {5, GameEndDecision::Continue, 0},
                        {5, GameEndDecision::GoToLobby, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    LevelInfo level = test::CoinsLevel();
    level.Number = c.number;
    Hub(level);
    Context context;
    auto injector = std::make_shared<Injector>(context);
    PermissionProbe probe;
    context.Install(injector);
    context.InstallByType<INotificationPermission>(probe);
    // Hub builds the manager by hand, so its services are filled in here. This has to come before
    // the decision is fired, as that is when the permission is used.
    injector->Inject(_hub.get());
    std::vector<GameEndDecision> heard;
    _hub->GAME_END_DECISION.Add(Callback<GameEndDecision>([&](GameEndDecision d) {
      EXPECT_EQ(probe.Asked, 0);  // the listeners hear it first
      heard.push_back(d);
    }));
    _hub->FireGameEndDecision(c.decision);
    // The decision reaches the listeners in every case, whether or not the permission is asked
    // for.
    EXPECT_EQ(heard, std::vector<GameEndDecision>{c.decision});
    EXPECT_EQ(probe.Asked, c.asked);
  }
}

TEST_F(GameManagerTest, ThrowingAnItemAwayStoresItsPositionBeforeTellingTheListeners) {
  Hub();
  engine::Scene scene("Level");
  auto* item = engine::GameObject::Create("Burnt");
  item->GetTransform()->SetPosition({1.5f, -2, 0});
  engine::Vector3 seen;
  _hub->ITEM_RECYCLE.Add(Callback<engine::GameObject*>([&](engine::GameObject* thrown) {
    EXPECT_EQ(thrown, item);
    // Read inside the event, so the position has to be stored before the listeners are called.
    seen = _hub->LastRecycledItemPosition();
  }));
  _hub->FireRecycleItem(item);
  EXPECT_FLOAT_EQ(seen.x, 1.5f);
  EXPECT_FLOAT_EQ(seen.y, -2);
}

TEST_F(GameManagerTest, WinStreakStepsSetTheTimedBoosterTime) {
  auto shipped = test::ShippedConfig();
  // The shipped win-streak event pays timed boosters of 15, 30 and 45 s at streaks 1, 3 and 5.
  struct Case {
    std::string event;
    int progress;
    float seconds;
  };
  // The last step reached decides: progress 4 is past step 3 and gives 30, progress 9 is past step
  // 5 and gives 45. Below the first step, or with an event the config does not know, the default
  // of 40 stays.
  const Case cases[] = {{"GardenParty", 0, 40},
                        {"GardenParty", 1, 15},
                        {"GardenParty", 4, 30},
                        {"GardenParty", 9, 45},
                        {"NoSuchEvent", 9, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    // A manager of its own for each case, so the time set by one does not carry over into the
    // next.
    GameManager hub(test::CoinsLevel(), *_config, {});
    EXPECT_FLOAT_EQ(hub.TemporaryBoosterDuration(), 40);
    hub.ApplyTransferLiveOpsBoosterTime(*shipped, c.event, c.progress);
    EXPECT_FLOAT_EQ(hub.TemporaryBoosterDuration(), c.seconds);
  }
}

TEST_F(GameManagerTest, TimedBoostersAreFinishedWhenTheirShareIsUsedUp) {
  Hub();
  // Before any share is set the boosters already count as finished. A quarter left is enough to
  // make them unfinished.
  EXPECT_TRUE(_hub->TemporaryBoosterFinished());
  _hub->Model().SetTemporaryBoosterFactor(0.25f);
  EXPECT_FALSE(_hub->TemporaryBoosterFinished());
}

}  // namespace
}  // namespace game
