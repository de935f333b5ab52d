// The level's achievement and daily-task trackers against the level hub's
// events: what each counts (a replay table), the restaurant a dish tracker
// listens in, and that a tracker lets go of exactly the hub it subscribed to
// once the level has left the container. Also the restaurant's registration
// tables.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Restaurant/Managers/GameManager.h"
#include "Restaurant/Managers/RestaurantInitializationManager.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "engine/Tween/Tweens.h"

namespace game {
namespace {

using Type = AchievementsTaskType;


// Sets up a container, an injector and the hub whose events the trackers listen to. A test calls
// StartLevel, then StartAchievements, fires events on _hub, compares Counts and ends with
// DisposeAll. The level has to come first because the trackers are injected from its container.
class LevelTrackers : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ResetForTests();
    engine::Tweens::Reset();
    _config = test::ShippedConfig();
  }
  void TearDown() override { engine::Tweens::Reset(); }

  // Builds a new container and hub on each call, so events fired on this level do not reach
  // handlers left on an earlier hub. Only the restaurant and the main goal differ from the
  // standard coins level.
  void StartLevel(RestaurantType restaurant, MainGoalType goal = MainGoalType::Coins) {
    LevelInfo level = test::CoinsLevel();
    level.Type = restaurant;
    level.MainGoal = goal;
    _context = std::make_shared<Context>();
    // StartAchievements fetches the injector from the container, so it must be installed before
    // trackers are started.
    _context->Install(std::make_shared<Injector>(*_context));
    _hub = std::make_shared<GameManager>(level, *_config, DDAValuesModel{});
    _context->Install(_hub);
  }
  // Every level achievement tracker started on a fresh record of its row.
  void StartAchievements() {
    // Cleared together with the trackers, so progress from an earlier table row cannot leak into
    // the next one.
    _records.clear();
    _trackers.clear();
    for (const auto& tracker : RestaurantInitializationManager::CreateAchievementTasks()) {
      // This tracker is neither started nor given a record, so Counts has no entry for it.
      if (tracker->GetAchievementsTaskType() == Type::DaysCompleteTask) continue;
      // Injected before Initialize, so the tracker has its dependencies when it starts to listen.
      _context->Get<Injector>()->Inject(tracker.get());
      auto record = std::make_shared<AchievementsDataModel>();
      // The restaurant comes from the tracker's config row. Without a matching row it stays None,
      // and if several rows match, the last one wins because the loop does not stop early.
      RestaurantType restaurant = RestaurantType::None;
      for (const auto& row : _config->Achievements())
        if (row.AchievementsTaskType == tracker->GetAchievementsTaskType()) restaurant = row.RestaurantType;
      tracker->Initialize(record, restaurant);
      _records[tracker->GetAchievementsTaskType()] = record;
      _trackers.push_back(tracker);
    }
  }
  // Leaves out records still at 0, so an expected map names only the trackers that moved.
  // Comparing the whole map also catches a tracker that reacts to an event meant for another.
  std::map<Type, int> Counts() const {
    std::map<Type, int> out;
    for (const auto& [type, record] : _records)
      if (record->Progress != 0) out[type] = record->Progress;
    return out;
  }
  // The trackers stay in _trackers until the next StartAchievements, so it is Dispose, not their
  // destruction, that must release the hub.
  void DisposeAll() {
    for (const auto& tracker : _trackers) tracker->Dispose();
  }

  std::unique_ptr<GameConfig> _config;
  std::shared_ptr<Context> _context;
  // An owner beside the container: the test about letting go has to release both before it can see
  // the trackers' own hold.
  std::shared_ptr<GameManager> _hub;
  // Shared with the trackers, which write their progress into the same objects that Counts reads.
  std::map<Type, std::shared_ptr<AchievementsDataModel>> _records;
  std::vector<std::shared_ptr<BaseAchievementsTask>> _trackers;
};

TEST_F(LevelTrackers, EachAchievementTrackerCountsItsOwnEvents) {
  struct Case {
    const char* what;
    // Takes the hub as an argument because each row gets a new one, made after the table is built.
    std::function<void(GameManager&)> fire;
    std::map<Type, int> counts;
  };
  const Ingredient chicken = Ingredient::FastFoodChicken;
  // Two portions of chicken still count 1, so the tracker counts dishes and not ingredients. Of
  // the order results only FinishAllDishes counts; Success and Fail leave all records at 0. The
  // combo steps are numbered from 1 while their achievements start at X3, so ComboDishes1 moves
  // CompleteX3ComboTask.
  const std::vector<Case> cases = {
      {"a chicken dish", [&](GameManager& h) { h.FireGiveDish(std::vector<Ingredient>{chicken, Ingredient::None}); },
       {{Type::SteakHouseSteakTask, 1}}},
      {"two portions of chicken", [&](GameManager& h) { h.FireGiveDish(std::vector<Ingredient>{chicken, chicken}); },
       {{Type::SteakHouseSteakTask, 1}}},
      {"an order with every dish", [](GameManager& h) { h.ORDER_COMPLETE.Invoke(0, OrderCompleteReason::FinishAllDishes); },
       {{Type::CustomersMainGoalTask, 1}}},
      {"an order that succeeded", [](GameManager& h) { h.ORDER_COMPLETE.Invoke(0, OrderCompleteReason::Success); }, {}},
      {"an order that failed", [](GameManager& h) { h.ORDER_COMPLETE.Invoke(0, OrderCompleteReason::Fail); }, {}},
      {"a served dish", [](GameManager& h) { h.DISH_COMPLETE.Invoke(0, 1); }, {{Type::ServeDishesMainGoalTask, 1}}},
      {"combo 1", [](GameManager& h) { h.COMBO_DISHES_REACHED.Invoke(GameParam::ComboDishes1); },
       {{Type::CompleteX3ComboTask, 1}}},
      {"combo 2", [](GameManager& h) { h.COMBO_DISHES_REACHED.Invoke(GameParam::ComboDishes2); },
       {{Type::CompleteX4ComboTask, 1}}},
      {"combo 3", [](GameManager& h) { h.COMBO_DISHES_REACHED.Invoke(GameParam::ComboDishes3); },
       {{Type::CompleteX5ComboTask, 1}}},
  };
  for (const Case& c : cases) {
    StartLevel(RestaurantType::FastFood);
    StartAchievements();
    c.fire(*_hub);
    EXPECT_EQ(Counts(), c.counts) << c.what;
    // The trackers keep their hub alive, so they are disposed before the next row replaces the
    // level.
    DisposeAll();
  }
  // The same chicken dish in another restaurant counts nothing.
  StartLevel(RestaurantType::Seafood);
  // Only the restaurant differs from the rows above, so an empty result comes from the tracker's
  // restaurant and not from the dish.
  StartAchievements();
  _hub->FireGiveDish(std::vector<Ingredient>{chicken});
  EXPECT_TRUE(Counts().empty());
  DisposeAll();
}

TEST_F(LevelTrackers, BoostersFrom32To2048CountForTheirAchievement) {
  // SecondChance, TenSeconds and OneCustomer share one achievement, so three boosters lead to the
  // same task. BurnProofer and its temporary twin lie outside the range in the test's name and
  // count for nothing.
  const std::vector<std::pair<BoosterType, std::map<Type, int>>> cases = {
      {BoosterType::BurnProofer, {}},
      {BoosterType::Apple, {{Type::AppleBoosterTask, 1}}},
      {BoosterType::IceCream, {{Type::IceCreamBoosterTask, 1}}},
      {BoosterType::ThirtySeconds, {{Type::Seconds30BoosterTask, 1}}},
      {BoosterType::ThreeCustomer, {{Type::Customers3BoosterTask, 1}}},
      {BoosterType::SecondChance, {{Type::SecondChanceBoosterTask, 1}}},
      {BoosterType::TenSeconds, {{Type::SecondChanceBoosterTask, 1}}},
      {BoosterType::OneCustomer, {{Type::SecondChanceBoosterTask, 1}}},
      {BoosterType::TemporaryBurnProofer, {}},
  };
  for (const auto& [booster, counts] : cases) {
    StartLevel(RestaurantType::FastFood);
    StartAchievements();
    _hub->BOOSTER_SELECTED.Invoke(booster);
    EXPECT_EQ(Counts(), counts) << static_cast<int>(booster);
    DisposeAll();
  }
}

TEST_F(LevelTrackers, LikesCountOnlyOnALikesLevel) {
  // The same event is fired under both goals, so only the goal can explain the difference. Counts
  // drops zero records, which is why 0 entries means no progress.
  for (MainGoalType goal : {MainGoalType::Coins, MainGoalType::Likes}) {
    StartLevel(RestaurantType::FastFood, goal);
    StartAchievements();
    _hub->ORDER_COMPLETE.Invoke(0, OrderCompleteReason::FinishAllDishes);
    EXPECT_EQ(Counts().count(Type::ReceiveLikesTask), goal == MainGoalType::Likes ? 1u : 0u);
    DisposeAll();
  }
}

TEST_F(LevelTrackers, ATrackerLetsGoOfTheHubItSubscribedToAfterTheLevelLeft) {
  StartLevel(RestaurantType::FastFood);
  StartAchievements();
  // Watches the hub's lifetime without extending it; the raw pointer beside it is for reading the
  // handler count once the fixture's own pointer is gone.
  std::weak_ptr<GameManager> weak = _hub;
  GameManager* raw = _hub.get();
  // Takes the hub out of the container, and the reset below drops the fixture's hold, which leaves
  // the trackers as its owners.
  _context->UninstallByType<GameManager>();
  _hub.reset();
  // An ASSERT and not an EXPECT, because raw is dereferenced next and would dangle if the hub were
  // already destroyed.
  ASSERT_FALSE(weak.expired()) << "the trackers keep the hub alive";
  EXPECT_GT(raw->ORDER_COMPLETE.Count(), 0) << "still subscribed until the next state change";
  // The container no longer has a hub at this point, so a tracker that looked it up again could
  // not unsubscribe. It has to use the one it subscribed to.
  DisposeAll();
  EXPECT_TRUE(weak.expired()) << "every tracker unsubscribed and let go";
}

TEST_F(LevelTrackers, TheRestaurantRegistersItsTrackersInTableOrder) {
  std::vector<Type> types;
  for (const auto& tracker : RestaurantInitializationManager::CreateAchievementTasks())
    types.push_back(tracker->GetAchievementsTaskType());
  // Vectors compare element by element, so the order is part of the check. DaysCompleteTask is in
  // the list although StartAchievements skips it.
  EXPECT_EQ(types, (std::vector<Type>{
                       Type::SteakHouseSteakTask, Type::SteakHouseJuiceTask, Type::HamburgersTask, Type::FishesTask,
                       Type::OrangeJuiceTask, Type::CustomersMainGoalTask, Type::DaysCompleteTask,
                       Type::Customers3BoosterTask, Type::Seconds30BoosterTask, Type::ServeDishesMainGoalTask,
                       Type::SecondChanceBoosterTask, Type::AppleBoosterTask, Type::IceCreamBoosterTask,
                       Type::ReceiveLikesTask, Type::CompleteX3ComboTask, Type::CompleteX4ComboTask,
                       Type::CompleteX5ComboTask}));
  const auto daily = RestaurantInitializationManager::CreateDailyTasks();
  EXPECT_EQ(daily.size(), 16u);
  // The daily table holds factories and not trackers, so each one is called to prove that it
  // yields a tracker.
  for (const auto& [type, factory] : daily) {
    auto tracker = factory();
    ASSERT_NE(tracker, nullptr) << engine::EnumName(type);
  }
}

// The level's daily-task trackers (their counts stay in memory).
TEST_F(LevelTrackers, DailyTrackersCountTheLevelsEvents) {
  using DType = DailyAchievementsTaskType;
  struct Case {
    DType type;
    MainGoalType goal;
    std::function<void(GameManager&)> fire;
    // The progress after all events of the row, not after each one.
    int progress;
  };
  // Several rows also fire a neighbouring event that must not count, such as a Fail beside a Win
  // or IceCream beside Apple. CollectLikes appears twice with the same event: 0 on a coins level
  // and 1 on a likes level.
  const std::vector<Case> cases = {
      {DType::ServeCustomers, MainGoalType::Coins,
       [](GameManager& h) { h.ORDER_COMPLETE.Invoke(0, OrderCompleteReason::FinishAllDishes); }, 1},
      {DType::CollectLikes, MainGoalType::Coins,
       [](GameManager& h) { h.ORDER_COMPLETE.Invoke(0, OrderCompleteReason::FinishAllDishes); }, 0},
      {DType::CollectLikes, MainGoalType::Likes,
       [](GameManager& h) { h.ORDER_COMPLETE.Invoke(0, OrderCompleteReason::FinishAllDishes); }, 1},
      {DType::ServeDishes, MainGoalType::Coins, [](GameManager& h) { h.DISH_COMPLETE.Invoke(0, 0); }, 1},
      {DType::WinLevels, MainGoalType::Coins,
       [](GameManager& h) {
         h.GAME_END_DECISION.Invoke(GameEndDecision::Win);
         h.GAME_END_DECISION.Invoke(GameEndDecision::Fail);
       },
       1},
      {DType::WinLevelsInFirstTry, MainGoalType::Coins,
       [](GameManager& h) {
         // Two wins with a return to the lobby between them give 1, so one tracker does not count
         // both.
         h.GAME_END_DECISION.Invoke(GameEndDecision::Win);
         h.GAME_END_DECISION.Invoke(GameEndDecision::GoToLobby);
         h.GAME_END_DECISION.Invoke(GameEndDecision::Win);
       },
       1},
      {DType::CompleteX5Combo, MainGoalType::Coins,
       [](GameManager& h) {
         h.COMBO_DISHES_REACHED.Invoke(GameParam::ComboDishes2);
         h.COMBO_DISHES_REACHED.Invoke(GameParam::ComboDishes3);
       },
       1},
      {DType::UseAnyBoosters, MainGoalType::Coins,
       [](GameManager& h) {
         // Three selections give 2, so despite the task's name not every booster counts.
         h.BOOSTER_SELECTED.Invoke(BoosterType::Apple);
         h.BOOSTER_SELECTED.Invoke(BoosterType::HelpingHand);
         h.BOOSTER_SELECTED.Invoke(BoosterType::TenSeconds);
       },
       2},
      {DType::UseAppleBooster, MainGoalType::Coins,
       [](GameManager& h) {
         h.BOOSTER_SELECTED.Invoke(BoosterType::Apple);
         h.BOOSTER_SELECTED.Invoke(BoosterType::IceCream);
       },
       1},
  };
  const auto factories = RestaurantInitializationManager::CreateDailyTasks();
  for (const Case& c : cases) {
    StartLevel(RestaurantType::FastFood, c.goal);
    // at throws for a type that is not registered, so a missing entry fails the test.
    auto tracker = factories.at(c.type)();
    EXPECT_EQ(tracker->TrackType(), DailyAchievementsTaskTrackType::Restaurant);
    // Set by hand before Initialize: the tracker adds to this model, and the test reads the
    // progress from it.
    tracker->Model = std::make_shared<DailyAchievementTaskModel>();
    // Sums the handlers of the five events this table fires. It reads _hub when called, so it
    // always refers to the level of the current row.
    auto handlers = [this] {
      return _hub->GAME_END_DECISION.Count() + _hub->ORDER_COMPLETE.Count() + _hub->BOOSTER_SELECTED.Count() +
             _hub->DISH_COMPLETE.Count() + _hub->COMBO_DISHES_REACHED.Count();
    };
    // The baseline is taken before the tracker is injected. The check after Dispose compares with
    // it and not with zero, so handlers that were on the hub beforehand do not disturb it.
    const int before = handlers();
    _context->Get<Injector>()->Inject(tracker.get());
    tracker->Initialize();
    c.fire(*_hub);
    EXPECT_EQ(tracker->Model->Progress, c.progress) << engine::EnumName(c.type);
    tracker->Dispose();
    EXPECT_EQ(handlers(), before) << "unsubscribed: " << engine::EnumName(c.type);
  }
}

}  // namespace
}  // namespace game
