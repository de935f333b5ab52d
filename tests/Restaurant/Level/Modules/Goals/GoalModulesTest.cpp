// The main goals, secondary goals, duration objectives and the lose counter
// on a fast-food level whose orders are opened by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/CoinsDropOrderAction.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Restaurant/Domain/CookerModel.h"
#include "Restaurant/Level/Modules/Goals/CoinsMainGoalModule.h"
#include "Restaurant/Level/Modules/Goals/CustomersDurationObjectiveModule.h"
#include "Restaurant/Level/Modules/Goals/DishesMainGoalModule.h"
#include "Restaurant/Level/Modules/Goals/DontBurnSecondaryGoal.h"
#include "Restaurant/Level/Modules/Goals/DontLoseOrderSecondaryGoal.h"
#include "Restaurant/Level/Modules/Goals/DontThrowAwaySecondaryGoal.h"
#include "Restaurant/Level/Modules/Goals/LikesMainGoalModule.h"
#include "Restaurant/Level/Modules/Goals/LoseDetectorModule.h"
#include "Restaurant/Level/Modules/Goals/TimerDurationObjectiveModule.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Runtime/Time.h"

namespace game::test {
namespace {

// Plays goal modules against a hub with two-dish orders and checks the model values, sounds and
// GAME_END events that follow. A test calls Start to build a level with its goals, then Add for
// the modules it needs, in the order they should receive events; after that it raises hub events
// itself or lets time pass with Seconds. Start may run several times in one test: that gives a new
// level and an empty recorder but keeps the session manager, the effect manager and the coin drop
// count.
const DishInfo kJuiceDish = Dish("Juice", {Ingredient::FastFoodJuice});
const DishInfo kChickenDish = Dish("Chicken", {Ingredient::FastFoodChicken});

class GoalModulesTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    sessions = std::make_shared<SessionManager>();
    effects = std::make_shared<EffectManager>();
    context->Install(sessions, effects);
    // The subscription holds a raw pointer to this fixture, so TearDown removes the same pair
    // before the fixture goes away.
    effects->EFFECT_ADDED.Add({this, &GoalModulesTest::OnEffect});
  }
  void TearDown() override {
    effects->EFFECT_ADDED.Remove({this, &GoalModulesTest::OnEffect});
    // The recorder was built on the hub, so it is released before the base class takes the level
    // down.
    events.reset();
    LevelHarness::TearDown();
  }

  // A fast-food level of the goals given, every order a juice and a chicken
  // (each priced 5), without customers: orders open at FireReadyForOrder.
  void Start(MainGoalType goal, int target, DurationObjectiveType objective, int duration,
             SecondaryGoalType secondary = SecondaryGoalType::None) {
    // The single record fixes the dish indices passed to FinishOrder: 0 is the juice, 1 the
    // chicken.
    LevelInfo level = Level(RestaurantType::FastFood, {Record({kJuiceDish, kChickenDish})});
    level.MainGoal = goal;
    level.MainGoalValue = target;
    level.DurationObjective = objective;
    level.DurationObjectiveValue = duration;
    level.SecondaryGoal = secondary;
    level.EarningsPerFullOrder = 10;
    level.EarningsPerLikeOrDish = 2;
    StartLevel(level, false, [](GameModel& model, LevelView&) {
      model.PricesMap[Ingredient::FastFoodJuice] = 5;
      model.PricesMap[Ingredient::FastFoodChicken] = 5;
    });
    // A new recorder per Start makes the counts begin at zero, so a later level in the same test
    // does not see an earlier GAME_END. It exists before the modules are added, so an event fired
    // while a module initializes would be recorded too.
    events = std::make_unique<HubRecorder>(hub);
  }
  template <class T>
  std::shared_ptr<T> Add() {
    auto module = std::make_shared<T>();
    AddModule(module);
    return module;
  }
  // Announces the seat as ready, then reads the order back from the hub. The result of Find is
  // used at once, so the seat must have an order by then. The returned reference lets a test set
  // the remaining patience directly.
  OrderModel& Open(int seat) {
    hub->FireReadyForOrder(seat, true);
    return hub->Orders().Find(seat)->Model();
  }
  void ServeAll(int seat) {
    hub->FinishOrder(seat, 0);
    hub->FinishOrder(seat, 1);
  }
  void OnEffect(std::shared_ptr<EffectAction> action) {
    if (dynamic_cast<CoinsDropOrderAction*>(action.get()) != nullptr) ++coinDrops;
  }

  std::shared_ptr<SessionManager> sessions;
  std::shared_ptr<EffectManager> effects;
  std::unique_ptr<HubRecorder> events;
  int coinDrops = 0;
};

TEST_F(GoalModulesTest, CoinsGoalCountsFullyServedOrdersTimesTheCoinFactorAndCheersOnce) {
  Start(MainGoalType::Coins, 30, DurationObjectiveType::Customers, 10);
  Add<CoinsMainGoalModule>();
  hub->Model().CoinsFactor = 2;
  Open(0);
  // One dish of two plays the earning sound but leaves the goal at 0: the order's worth is added
  // in one sum with its last dish.
  hub->FinishOrder(0, 0);
  EXPECT_EQ(hub->Model().MainGoalValue(), 0);
  EXPECT_EQ(audio->Count("PlaySound CoinsEarnA"), 1);
  hub->FinishOrder(0, 1);
  EXPECT_EQ(hub->Model().MainGoalValue(), 40);  // (10 + 5 + 5) x 2
  EXPECT_EQ(audio->Count("PlaySound GoalAchieved"), 1);
  hub->FireReadyForOrder(0, false);
  Open(1);
  ServeAll(1);
  // Completion events after the last dish add nothing, whatever their reason: the second order
  // already brought its 40 through FinishOrder, and 40 + 40 = 80.
  hub->FireOrderComplete(1, OrderCompleteReason::Success);
  hub->FireOrderComplete(1, OrderCompleteReason::Fail);
  EXPECT_EQ(hub->Model().MainGoalValue(), 80);
  EXPECT_EQ(audio->Count("PlaySound GoalAchieved"), 1);
}

TEST_F(GoalModulesTest, DishesGoalCountsEveryServedDish) {
  Start(MainGoalType::Dishes, 2, DurationObjectiveType::Customers, 10);
  Add<DishesMainGoalModule>();
  Open(0);
  hub->FinishOrder(0, 0);
  EXPECT_EQ(hub->Model().MainGoalValue(), 1);
  EXPECT_EQ(audio->Count("PlaySound GoalAchieved"), 0);
  hub->FinishOrder(0, 1);
  EXPECT_EQ(hub->Model().MainGoalValue(), 2);
  EXPECT_EQ(audio->Count("PlaySound DishEarnA"), 2);
  EXPECT_EQ(audio->Count("PlaySound GoalAchieved"), 1);
}

TEST_F(GoalModulesTest, LikesNeedHalfThePatienceLeftOrAFasterGame) {
  struct Case {
    float patienceShare;
    float timeScale;
    int likes;
  };
  // The limit is inclusive: 0.49 of the patience gives no like and 0.5 gives one. At time scale 2
  // even 0.1 is enough.
  for (const Case& c : {Case{0.49f, 1, 0}, Case{0.5f, 1, 1}, Case{0.1f, 2, 1}}) {
    SCOPED_TRACE(c.patienceShare);
    Start(MainGoalType::Likes, 1, DurationObjectiveType::Customers, 10);
    Add<LikesMainGoalModule>();
    OrderModel& order = Open(0);
    hub->FinishOrder(0, 0);
    // Set between the two dishes, so that the serve that completes the order sees exactly this
    // share.
    order.Duration = c.patienceShare * order.MaxDuration;
    engine::Time::SetTimeScale(c.timeScale);
    hub->FinishOrder(0, 1);
    // The time scale is global, so it goes back to 1 before the next case starts its level.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(hub->Model().MainGoalValue(), c.likes);
    // Without a like the product is 0, so a fully served order alone pays no coins on a Likes
    // level; with one like it is 12.
    EXPECT_EQ(hub->Model().Coins(), c.likes * (10 + 2));  // earning plus the like's price
  }
}

TEST_F(GoalModulesTest, CustomersObjectiveEndsAfterTheLastServedOrLostCustomer) {
  for (bool reached : {true, false}) {
    // The one served order brings 10 + 5 + 5 = 20 coins, so a target of 20 is met exactly and 21
    // is missed by one.
    Start(MainGoalType::Coins, reached ? 20 : 21, DurationObjectiveType::Customers, 2);
    Add<CoinsMainGoalModule>();
    Add<CustomersDurationObjectiveModule>();
    EXPECT_EQ(hub->Model().MaxClients, 2);
    Open(0);
    ServeAll(0);
    hub->FireOrderComplete(0, OrderCompleteReason::Success);
    EXPECT_EQ(hub->Model().DurationObjectiveValue, 1);
    Open(1);
    // A lost customer uses up the count just like a served one: 2, then 1 after the success, then
    // the end.
    hub->FireOrderComplete(1, OrderCompleteReason::Fail);
    EXPECT_EQ(events->Starting("GAME_END "),
              std::vector<std::string>{reached ? "GAME_END Win" : "GAME_END FailMainGoal"});
  }
}

TEST_F(GoalModulesTest, CustomersObjectiveOfZeroEndsTheLevelAtTheFirstRunningStepNotInsideInitialize) {
  Start(MainGoalType::Coins, 10, DurationObjectiveType::Customers, 0);
  // Paused before the module is added, so that neither its initialization nor the paused second
  // below may end the level, although no customers are left from the start.
  hub->SetPause(true);
  Add<CustomersDurationObjectiveModule>();
  EXPECT_EQ(events->Count("GAME_END "), 0);
  Seconds(1);
  EXPECT_EQ(events->Count("GAME_END "), 0);
  hub->SetPause(false);
  Seconds(0.1);
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailMainGoal"});
  Seconds(1);
  EXPECT_EQ(events->Count("GAME_END "), 1);
}

TEST_F(GoalModulesTest, CustomersAddedByAContinueKeepTheLevelGoing) {
  Start(MainGoalType::Coins, 100, DurationObjectiveType::Customers, 1);
  Add<CustomersDurationObjectiveModule>();
  Open(0);
  hub->FireOrderComplete(0, OrderCompleteReason::Fail);
  EXPECT_EQ(events->Count("GAME_END "), 1);
  // The extra customers are added before the continue, so the end test that follows finds 3 left
  // instead of 0 and fires no second GAME_END.
  hub->FireAddDurationObjectiveValue(3);
  hub->FireContinue();
  EXPECT_EQ(hub->Model().DurationObjectiveValue, 3);
  EXPECT_EQ(events->Count("GAME_END "), 1);
}

TEST_F(GoalModulesTest, TimerShowsTheSecondsLeftRoundedUpAndEndsHalfASecondAfterZero) {
  Start(MainGoalType::Coins, 100, DurationObjectiveType::Timer, 90);
  Add<TimerDurationObjectiveModule>();
  EXPECT_EQ(hub->Model().DurationObjectiveValue, 90);
  // 89.9 seconds are left, which rounds up to 90.
  Seconds(0.1);
  EXPECT_EQ(hub->Model().DurationObjectiveValue, 90);
  hub->SetPause(true);
  Seconds(5);
  hub->SetPause(false);
  // The five paused seconds do not count: 0.1 + 89.85 = 89.95 have run, and the last 0.05 still
  // shows as 1.
  Seconds(89.85);
  EXPECT_EQ(hub->Model().DurationObjectiveValue, 1);
  Seconds(0.1);
  EXPECT_EQ(hub->Model().DurationObjectiveValue, 0);
  EXPECT_EQ(audio->Count("Stop TimerCountdown10"), 1);
  // The clock stands at 90.5 after this and at 90.6 after the next wait, which brackets the
  // delayed end from both sides.
  Seconds(0.45);
  EXPECT_EQ(events->Count("GAME_END "), 0);
  Seconds(0.1);
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailMainGoal"});

  // A continue of thirty seconds: the clock runs again at the same rate.
  hub->FireAddDurationObjectiveValue(30);
  hub->FireGameEndDecision(GameEndDecision::Continue);
  hub->FireContinue();
  EXPECT_EQ(hub->Model().DurationObjectiveValue, 30);
  // The continue ends at about 30 + 0.5 seconds: nothing at 29.9, the second GAME_END by 30.6.
  Seconds(29.9);
  EXPECT_EQ(events->Count("GAME_END "), 1);
  Seconds(0.7);
  EXPECT_EQ(events->Count("GAME_END "), 2);
}

TEST_F(GoalModulesTest, ACoinsTimerLevelPaysEveryOpenOrderOnceAtTimeOut) {
  Start(MainGoalType::Coins, 1000, DurationObjectiveType::Timer, 2);
  Add<CoinsMainGoalModule>();
  Add<TimerDurationObjectiveModule>();
  Open(0);
  Open(1);
  hub->FinishOrder(1, 0);
  // Just past the two seconds but inside the half second before GAME_END, when the open orders
  // have been paid and the level still runs.
  Seconds(2.05);
  ASSERT_EQ(hub->Model().DurationObjectiveValue, 0);
  // 10 for the empty order, 10 + 5 for the one with a served juice.
  EXPECT_EQ(hub->Model().MainGoalValue(), 25);
  EXPECT_EQ(hub->Model().Coins(), 25);
  // Two orders were paid, yet a single coin drop effect was added for both.
  EXPECT_EQ(coinDrops, 1);
  // Served within the half second before the end: nothing more.
  hub->FinishOrder(1, 1);
  EXPECT_EQ(hub->Model().MainGoalValue(), 25);
  Seconds(0.6);
  EXPECT_EQ(events->Count("GAME_END "), 1);
  // A continue's end test pays nobody twice.
  hub->FireContinue();
  EXPECT_EQ(hub->Model().MainGoalValue(), 25);
  EXPECT_EQ(hub->Model().Coins(), 25);
}

TEST_F(GoalModulesTest, SecondaryGoalsFailOnceOnTheirFirstBreach) {
  Start(MainGoalType::Coins, 10, DurationObjectiveType::Customers, 1, SecondaryGoalType::DontThrowAway);
  Add<DontThrowAwaySecondaryGoal>();
  hub->FireRecycleItem(nullptr);
  // The second throw shows that the goal reports its failure once and then stays silent.
  hub->FireRecycleItem(nullptr);
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailSecondGoal"});

  Start(MainGoalType::Coins, 10, DurationObjectiveType::Customers, 1, SecondaryGoalType::DontLoseOrder);
  Add<DontLoseOrderSecondaryGoal>();
  // Added after the secondary goal, so the goal handles the lost order while the customer value is
  // still 1. The next level shows why this matters.
  Add<CustomersDurationObjectiveModule>();
  Open(0);
  hub->FireOrderComplete(0, OrderCompleteReason::Fail);
  // The objective counted after the secondary goal: the lost customer was a breach.
  EXPECT_EQ(events->Starting("GAME_END "),
            (std::vector<std::string>{"GAME_END FailSecondGoal", "GAME_END FailMainGoal"}));

  // With the customer value already at 0 the same lost order is no breach. If the objective
  // counted first, it would take 1 down to 0 and hide the failure.
  Start(MainGoalType::Coins, 10, DurationObjectiveType::Customers, 0, SecondaryGoalType::DontLoseOrder);
  Add<DontLoseOrderSecondaryGoal>();
  Open(0);
  hub->FireOrderComplete(0, OrderCompleteReason::Fail);
  EXPECT_EQ(events->Count("GAME_END "), 0);
}

TEST_F(GoalModulesTest, DontBurnFailsWhenACookerWithFoodBurnsAndStopsWatching) {
  Start(MainGoalType::Coins, 10, DurationObjectiveType::Customers, 5, SecondaryGoalType::DontBurn);
  auto slot = std::make_shared<CookerModel>(4.0f, 3.0f, 1.0f, hub->Model());
  // The slot must be in the kitchen before the goal is added, because the goal picks up its
  // cookers then; the watch count is checked right after.
  hub->GetKitchen(KitchenType::Kitchen2).Cookers.push_back(slot);
  auto goal = Add<DontBurnSecondaryGoal>();
  EXPECT_EQ(goal->WatchedCookers(), 1u);
  slot->Duration = -1;  // idle and empty
  slot->SetChanged();
  EXPECT_EQ(events->Count("GAME_END "), 0);
  // Food is what makes the difference: the empty slot at -1 was ignored, while with chicken in it
  // -0.01 counts as burnt.
  slot->AddFood(Ingredient::FastFoodChicken);
  slot->Duration = -0.01f;
  slot->SetChanged();
  // A repeated change after the failure must not end the level again; the goal has already removed
  // itself as an observer.
  slot->SetChanged();
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailSecondGoal"});
  EXPECT_EQ(goal->WatchedCookers(), 0u);
  EXPECT_FALSE(slot->HasObserver(goal.get()));
}

TEST_F(GoalModulesTest, TheLoseCounterCountsDeclinedOffersByCause) {
  struct Case {
    MainGoalType goal;
    SecondaryGoalType secondary;
    GameEndReason reason;
    int coins, likes, dishes, burns;
  };
  // A main goal failure is counted under the main goal's type even when DontBurn is also set. A
  // secondary failure has a counter for DontBurn but none for DontThrowAway, so the last row
  // expects four zeros.
  const Case cases[] = {
      {MainGoalType::Coins, SecondaryGoalType::None, GameEndReason::FailMainGoal, 1, 0, 0, 0},
      {MainGoalType::Likes, SecondaryGoalType::None, GameEndReason::FailMainGoal, 0, 1, 0, 0},
      {MainGoalType::Dishes, SecondaryGoalType::DontBurn, GameEndReason::FailMainGoal, 0, 0, 1, 0},
      {MainGoalType::Dishes, SecondaryGoalType::DontBurn, GameEndReason::FailSecondGoal, 0, 0, 0, 1},
      {MainGoalType::Coins, SecondaryGoalType::DontThrowAway, GameEndReason::FailSecondGoal, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The session manager outlives Start, so the counters are cleared by hand for each case.
    sessions->LocalInfo = SessionLocalInfo{};
    Start(c.goal, 10, DurationObjectiveType::Customers, 5, c.secondary);
    Add<LoseDetectorModule>();
    // No level end is played here; the cause is written straight into the model, where the
    // detector finds it when the decision arrives.
    hub->Model().EndReason = c.reason;
    // Going to the lobby after a failure is not counted; the Fail decision below is, once for each
    // row.
    hub->FireGameEndDecision(GameEndDecision::GoToLobbyFailed);
    EXPECT_EQ(sessions->LocalInfo.TutorialLoseCount, 0);
    hub->FireGameEndDecision(GameEndDecision::Fail);
    const SessionLocalInfo& info = sessions->LocalInfo;
    EXPECT_EQ(info.TutorialLoseCount, 1);
    EXPECT_EQ(info.TutorialHintCoinsLose, c.coins);
    EXPECT_EQ(info.TutorialHintLikesLose, c.likes);
    EXPECT_EQ(info.TutorialHintDishesLose, c.dishes);
    EXPECT_EQ(info.TutorialHintDontBurnLose, c.burns);
  }
}

}  // namespace
}  // namespace game::test
