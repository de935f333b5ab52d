// The end of a level played through the level state on the shipped data:
// the fast-food levels won and lost, their popups, rewards and decisions,
// the continues and the timer level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/States/LobbyState.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudMediator.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/BaseLevelFailedPopupMediator.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DefaultLevelWinPopupMediator.h"
#include "Restaurant/Managers/ToolModuleLinks.h"
#include "Restaurant/States/RestaurantGamePlayState.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelEndServices.h"
#include "Restaurant/Support/LevelStateHarness.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Core/EnumNames.h"
#include "engine/UI/Button.h"

namespace game::test {
namespace {

// Drives shipped levels to their end and checks what follows: the recorded hub events, the popups,
// the stored rewards and the next game state. Start loads a level, attaches the event recorder and
// runs past the start bar; a test then plays by tapping or fires the end on the hub directly. Time
// moves in frames, sixty to the second, so delays are measured by counting frames until an event
// or a window appears. Continues return to the same level, while a decline, a win or a restart
// leads out of it.
constexpr const char* kGlass1 = "Level/Table/DrinkMakerModule/GlassSupport_1/Glass1";
constexpr const char* kGlass2 = "Level/Table/DrinkMakerModule/GlassSupport_2/Glass2";
// Shared by the thirty-seconds and the second-chance offers, which both open under the
// LevelGoalFailed name.
constexpr const char* kUseButton = "LevelGoalFailed(Clone)/PopupAnimator/Content/ContentParentInner/ParentForButtons/UseButton";

// Writes each entity as its id and count, such as "CoinsUSA 50". Order and repeats are kept, so
// two rewards in one currency stay two entries.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Entity>>& entities) {
  std::vector<std::string> names;
  for (const auto& entity : entities)
    names.push_back(engine::EnumName(entity->Id) + " " + std::to_string(entity->Count));
  return names;
}

class LevelEndTest : public LevelStateHarness {
 protected:
  // Installed before the restaurant registers its popups, which read them.
  void InstallLevelServices() override { InstallLevelEndServices(*context, config, store, lives, map); }
  void SetUp() override {
    LevelStateHarness::SetUp();
    // Fills the config that the harness set up, so it has to follow the base SetUp and precede the
    // first Start.
    ToolModuleLinks::Fill(config);
  }
  void TearDown() override {
    // The recorder is attached to the level's hub, so it is released before the harness takes the
    // level down.
    events.reset();
    LevelStateHarness::TearDown();
  }

  // The shipped level at the index, started: the start bar is over.
  RestaurantGamePlayState* Start(int levelIndex) {
    const std::string scene = engine::EnumName(config.GetLevel(levelIndex).Type);
    RestaurantGamePlayState* level =
        Play(Arguments(levelIndex, Boosters(BoosterType::None), scene, std::vector<LiveOpsModel>{}));
    // EXPECT is used here because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a pointer. A failed start is reported, but the code below still runs.
    EXPECT_NE(level, nullptr);
    EXPECT_TRUE(RunUntilLoaded());
    // The hub exists once loading is done; recording begins here, so the events of the start bar
    // are included and those of the loading are not.
    events = std::make_unique<HubRecorder>(Hub());
    Seconds(4.5);
    EXPECT_FALSE(Hub()->IsPaused());
    return level;
  }
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so nothing runs if it already holds. 0.5 seconds
    // allows 30 frames, and the closing call to done() counts a condition met by the very last
    // one.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
    return done();
  }
  bool Shown(const std::string& path) {
    // An object that is missing counts as hidden, and so does one whose parent is inactive.
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Serves `count` juices, a tap more than 3 s after the last.
  void ServeJuices(int count) {
    int served = 0;
    // Not every tap has to serve an order, so attempts and served juices are counted apart; 40
    // attempts bound the loop if orders stop completing.
    for (int attempt = 0; attempt < 40 && served < count; ++attempt) {
      ASSERT_TRUE(
          PlayUntil([&] { return (Shown(kGlass1) || Shown(kGlass2)) && !Hub()->Orders().Empty(); }, 30))
          << "after " << served << " juices";
      // A tap counts as served when the completed orders have grown by the time it returns.
      const int before = events->Count("ORDER_COMPLETE");
      Tap(Shown(kGlass1) ? kGlass1 : kGlass2);
      if (events->Count("ORDER_COMPLETE") > before) ++served;
      // No wait follows the last juice, so the caller can measure the time to the popup from the
      // serving itself.
      if (served < count) Seconds(3.2);
    }
    // An ASSERT in a helper ends the helper, not the test that called it; the test goes on with
    // the failure recorded.
    ASSERT_EQ(served, count);
  }
  // Frames until the window opens; the seconds it took.
  double SecondsUntilOpen(WindowPopUp popup, double limit = 20) {
    // 60 frames give 1.0. On a timeout the expectation fails and the returned value is about the
    // limit, so timing checks after it may fail too.
    int frames = 0;
    while (!windows->IsOpen(popup) && frames < limit * 60) {
      Frame();
      ++frames;
    }
    EXPECT_TRUE(windows->IsOpen(popup)) << engine::EnumName(popup);
    return frames / 60.0;
  }
  template <class T>
  T* Mediator(WindowPopUp popup) {
    // Null when the window's mediator is of another type, which is why callers check the result
    // before using it.
    return dynamic_cast<T*>(windows->GetMediatorByWindowType(popup));
  }
  // A click once the popup's show animation is over.
  void Click(const std::string& path) {
    // This half second is part of the level's time as well, and tests that measure a delay across
    // a click have to allow for it.
    Seconds(0.5);
    engine::GameObject* object = engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    // Invokes the button's handler directly instead of tapping the screen, so its effects can be
    // checked as soon as Click returns.
    object->GetComponent<engine::Button>()->OnClick().Invoke();
  }
  // Null while the current state is something other than the lobby.
  LobbyState* Lobby() const { return dynamic_cast<LobbyState*>(states->Current()); }

  std::shared_ptr<ExtendedStorageManager> store;
  std::shared_ptr<LivesManager> lives;
  std::shared_ptr<MapManager> map;
  // Empty until Start creates it; a test that replaces the level has to reset it first.
  std::unique_ptr<HubRecorder> events;
};

TEST_F(LevelEndTest, TheFirstLevelWonWithSixJuicesPaysItsRewardsAndGivesTheLifeBack) {
  ASSERT_TRUE(lives->Spend());
  // Taken after one life is spent, so the life given back shows as livesLeft + 1.
  const int livesLeft = lives->Count();
  RestaurantGamePlayState* level = Start(0);
  ServeJuices(6);
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END Win"});
  EXPECT_EQ(CountLogged("Game end Win"), 1);
  const double seconds = SecondsUntilOpen(WindowPopUp::LevelWinPopUp);
  EXPECT_GE(seconds, 2.0);
  EXPECT_TRUE(Hub()->IsPaused());
  auto* win = Mediator<DefaultLevelWinPopupMediator>(WindowPopUp::LevelWinPopUp);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(Names(win->Rewards()), (std::vector<std::string>{"CoinsUSA 50", "CoinsUSA 192"}));
  EXPECT_EQ(sessions->GemsEarned, GemsEarned::LevelWin);
  EXPECT_TRUE(context->Get<UserManager>()->IsSubLevelCompleted(0));
  (void)level;

  Seconds(5);  // the title animation is over
  Click("LevelWin(Clone)/Buttons/Continue_button");
  // No frame runs between the click and these checks: the life, the lobby and its rewards must be
  // in place when the handler returns.
  EXPECT_EQ(lives->Count(), livesLeft + 1);
  LobbyState* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(Names(lobby->Rewards()), (std::vector<std::string>{"CoinsUSA 50", "CoinsUSA 192"}));
  EXPECT_EQ(static_cast<int>(lobby->LobbyWindow()), -1);
  EXPECT_EQ(lobby->OpenState(), LobbyOpenState::Win);
  EXPECT_TRUE(lobby->OpenedFromGameplayState());
  EXPECT_EQ(lobby->Info().Index, 0);
  // The level's game manager must have left the context together with the level.
  EXPECT_FALSE(context->Contains<GameManager>());
}

TEST_F(LevelEndTest, TheFirstLevelLostStoresItsCoinsOnceAndLeavesWithoutRewards) {
  Start(0);
  ServeJuices(2);
  const int coins = Hub()->Model().Coins();
  EXPECT_EQ(coins, 64);
  // The trailing space matters: it keeps GAME_END_DECISION events out of the count. The level is
  // left alone until it fails by itself.
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_END ") > 0; }, 200));
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailMainGoal"});
  const double toOffer = SecondsUntilOpen(WindowPopUp::ThreeCustomersPopup);
  // PlayUntil stopped on the frame of the end, so this is the delay from the end to the offer;
  // 0.05 allows three frames either way.
  EXPECT_NEAR(toOffer, 1.0, 0.05);
  // Read before the offer is declined, since declining is what pays the level's 64 coins into the
  // store.
  const int before = store->GetCoins(EntityType::CoinsUSA);
  Click("LevelGoalFailed(Clone)/PopupAnimator/Content/Close_button");
  Seconds(0.5);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::ThreeCustomersPopup));
  EXPECT_EQ(events->Count("GAME_END_DECISION Fail"), 1);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), before + coins);
  EXPECT_EQ(sessions->LocalInfo.TutorialLoseCount, 1);
  const double toFinal = SecondsUntilOpen(WindowPopUp::LevelFailedPopup);
  // The 0.5 is the wait after the decline, so the final popup comes 3 seconds after the click,
  // about 2.5 of them counted here.
  EXPECT_NEAR(toFinal + 0.5, 3.0, 0.05);
  EXPECT_EQ(events->Count("SHOW_LEVEL_FAILED"), 1);

  Click("LevelFailed(Clone)/PopupAnimator/Content/Close_button");
  LobbyState* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->OpenState(), LobbyOpenState::Lose);
  EXPECT_TRUE(lobby->Rewards().empty());
  // Same sum as after the decline: closing the final popup must not pay the coins a second time.
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), before + coins);
}

// Records the arguments a popup is opened with (on the goal-failed template).
class OpeningRecorder : public BaseWindowMediator<LevelGoalFailedPopupView> {
 public:
  void Initialize(const Arguments& args) override {
    // Keeps the last opening alone. Arguments that are not ints are skipped, so positions in the
    // list can differ from those in the arguments.
    opened.clear();
    for (size_t i = 0; i < args.Size(); ++i)
      if (const int* value = args.TryGet<int>(i)) opened.push_back(*value);
  }
  std::vector<int> opened;

 protected:
  // The empty overrides let the window count as opened without showing anything or reacting to the
  // back button.
  void Show() override {}
  void Hide() override {}
  void OnBackButton() override {}
};

TEST_F(LevelEndTest, TheTimerLevelEndsHalfASecondAfterZeroAndAThirtySecondsContinueRunsThirtyMore) {
  Start(2);
  EXPECT_EQ(Hub()->Model().DurationObjectiveValue, 90);
  ASSERT_TRUE(PlayUntil([&] { return Hub()->Model().DurationObjectiveValue == 0; }, 91));
  EXPECT_EQ(events->Count("GAME_END "), 0);
  // The two waits bracket the delay: no end at 0.45 seconds after zero, an end by 0.55.
  Seconds(0.45);
  EXPECT_EQ(events->Count("GAME_END "), 0);
  Seconds(0.1);
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailMainGoal"});
  SecondsUntilOpen(WindowPopUp::ThirtySecondsPopup);

  // The continue flies to the goal HUD while the level stays paused.
  std::vector<float> patience;
  // The patience of each order is noted before the continue and compared afterwards; equal values
  // show that customers lost no time during the flight.
  for (const auto& entry : Hub()->Orders()) patience.push_back(entry.Order->Model().Duration);
  // Puts one thirty-seconds item in the store for the use button to spend.
  store->ImmediateAddEntities({std::make_shared<Entity>(EntityType::ThirtySeconds, 1)});
  Click(kUseButton);
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_CONTINUE") > 0; }, 10));
  EXPECT_EQ(events->Count("START_ADD_DURATION_VALUE_ANIMATION 30"), 1);
  EXPECT_EQ(events->Count("DURATION_OBJECTIVE_VALUE_ADD 30"), 1);
  std::vector<float> after;
  for (const auto& entry : Hub()->Orders()) after.push_back(entry.Order->Model().Duration);
  EXPECT_EQ(after, patience);
  EXPECT_EQ(Hub()->Model().DurationObjectiveValue, 30);
  EXPECT_FALSE(Hub()->IsPaused());
  // The second end is due at 30 + 0.5 seconds: still one end at 29.9, two at 30.6.
  Seconds(29.9);
  EXPECT_EQ(events->Count("GAME_END "), 1);
  Seconds(0.7);
  EXPECT_EQ(events->Count("GAME_END "), 2);
}

TEST_F(LevelEndTest, ContinueBoostersFlyOneAtATimeAndAnEndBeforeTheContinueGoesUnheard) {
  RestaurantGamePlayState* level = Start(0);
  // Fired on the hub directly, with no need to play the level into a failure. The second end must
  // change neither the log nor the stored reason.
  Hub()->FireGameEnd(GameEndReason::FailMainGoal);
  Hub()->FireGameEnd(GameEndReason::FailSecondGoal);
  EXPECT_EQ(CountLogged("Game end "), 1);
  EXPECT_EQ(Hub()->Model().EndReason, GameEndReason::FailMainGoal);
  SecondsUntilOpen(WindowPopUp::ThreeCustomersPopup);

  Hub()->FireSelectBooster(BoosterType::OneCustomer);
  // The effect is set while a booster is in flight; a booster selected meanwhile is ignored, so
  // just the amount 1 is animated below.
  ASSERT_NE(level->ActionEffect(), nullptr);
  Hub()->FireSelectBooster(BoosterType::ThreeCustomer);  // dropped
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_CONTINUE") > 0; }, 10));
  EXPECT_EQ(events->Starting("START_ADD_DURATION_VALUE_ANIMATION"),
            std::vector<std::string>{"START_ADD_DURATION_VALUE_ANIMATION 1"});
  // Cleared by the time of the continue, which frees the level to accept another booster.
  EXPECT_EQ(level->ActionEffect(), nullptr);
  EXPECT_EQ(CountLogged("Game continue"), 1);
  EXPECT_EQ(Hub()->Model().EndReason, GameEndReason::None);

  // Heard again after the continue.
  Hub()->FireGameEnd(GameEndReason::FailMainGoal);
  EXPECT_EQ(CountLogged("Game end "), 2);
  SecondsUntilOpen(WindowPopUp::ThreeCustomersPopup);
  // The popup's continue can be tapped once it is shown, when the level has paused.
  ASSERT_TRUE(PlayUntil([&] { return Hub()->IsPaused(); }, 2));
  Hub()->FireSelectBooster(BoosterType::TenSeconds);
  // The recorder still holds the first continue, so the second one is awaited as a count above 1.
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_CONTINUE") > 1; }, 10));
  EXPECT_EQ(events->Count("START_ADD_DURATION_VALUE_ANIMATION 10"), 1);
}

// An ad continue adds its configured reward; a reward of 0 adds the
// offer's own amount.
struct AdContinueRow {
  BoosterType booster;
  // Names the config cell that SetAdReward overwrites with the reward below.
  const char* cell;
  int reward;
  // The amount expected in the animation event: equal to the reward when that is above 0,
  // otherwise the booster's own amount.
  int added;
};

class AdContinueTest : public LevelEndTest, public ::testing::WithParamInterface<AdContinueRow> {};

TEST_P(AdContinueTest, TheContinueAddsTheConfiguredRewardOrTheOffersOwnAmount) {
  // Changed before Start, so the level is built with the reward already in the config.
  SetAdReward(config, GetParam().cell, GetParam().reward);
  Start(0);
  Hub()->FireGameEnd(GameEndReason::FailMainGoal);
  SecondsUntilOpen(WindowPopUp::ThreeCustomersPopup);
  ASSERT_TRUE(PlayUntil([&] { return Hub()->IsPaused(); }, 2));
  Hub()->FireSelectBooster(GetParam().booster);
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_CONTINUE") > 0; }, 10));
  EXPECT_EQ(events->Starting("START_ADD_DURATION_VALUE_ANIMATION"),
            std::vector<std::string>{"START_ADD_DURATION_VALUE_ANIMATION " + std::to_string(GetParam().added)});
}

// One customer with reward 0 adds 1, with reward 3 it adds 3; ten seconds with reward 0 adds 10.
INSTANTIATE_TEST_SUITE_P(Rewards, AdContinueTest,
                         ::testing::Values(AdContinueRow{BoosterType::TenSeconds, kGoalFailedSecondsAdCell, 0, 10},
                                           AdContinueRow{BoosterType::OneCustomer, kGoalFailedCustomersAdCell, 0, 1},
                                           AdContinueRow{BoosterType::OneCustomer, kGoalFailedCustomersAdCell, 3, 3}));

TEST_F(LevelEndTest, TheActiveBoostersAreHiddenWhileTheLevelIsOverAndComeBackWithTheContinue) {
  Start(0);
  ASSERT_TRUE(huds->IsShowed<ActiveBoostersHudMediator>());
  Hub()->FireGameEnd(GameEndReason::FailMainGoal);
  // Hidden as soon as the end is fired, before any frame runs or the offer opens.
  EXPECT_FALSE(huds->IsShowed<ActiveBoostersHudMediator>());
  SecondsUntilOpen(WindowPopUp::ThreeCustomersPopup);
  ASSERT_TRUE(PlayUntil([&] { return Hub()->IsPaused(); }, 2));
  // The continue's count-up: the level is paused and no window is open.
  Hub()->FireSelectBooster(BoosterType::OneCustomer);
  Seconds(0.5);
  // Makes sure the half second ended inside the count-up; otherwise the hidden check below would
  // say nothing about it.
  EXPECT_EQ(events->Count("GAME_CONTINUE"), 0);
  EXPECT_FALSE(huds->IsShowed<ActiveBoostersHudMediator>());
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_CONTINUE") > 0; }, 10));
  EXPECT_TRUE(huds->IsShowed<ActiveBoostersHudMediator>());

  // The offer declined: the level fails without them.
  Hub()->FireGameEnd(GameEndReason::FailMainGoal);
  SecondsUntilOpen(WindowPopUp::ThreeCustomersPopup);
  Click("LevelGoalFailed(Clone)/PopupAnimator/Content/Close_button");
  Seconds(0.5);
  ASSERT_EQ(events->Count("GAME_END_DECISION Fail"), 1);
  // A declined offer brings no continue, so the boosters stay hidden.
  EXPECT_FALSE(huds->IsShowed<ActiveBoostersHudMediator>());
}

TEST_F(LevelEndTest, ShowRestartAsksTheRestartPopupForTheLevelGroupAndRestartBuildsAFreshLevel) {
  auto recorder = std::make_shared<OpeningRecorder>();
  // Swapped in before the level starts, so the restart request reaches the recorder in place of
  // the real popup.
  windows->ReplaceMediator(WindowPopUp::LevelRestartPopUp, recorder);
  Start(10);  // 4-2
  Hub()->Model().SetUsedBoosters(BoosterType::BurnProofer);
  Hub()->FireGameEndDecision(GameEndDecision::ShowRestart);
  // Showing the restart popup already clears the boosters marked as used, before any restart is
  // chosen.
  EXPECT_EQ(Hub()->Model().UsedBoosters(), BoosterType::None);
  // The two ints add up to the played index: 9 + 1 = 10.
  EXPECT_EQ(recorder->opened, (std::vector<int>{9, 1}));

  // Kept for comparing addresses and not to be dereferenced, as the restart replaces this manager.
  const GameManager* before = Hub().get();
  // Released before the restart, while the hub it records is still there.
  events.reset();
  Hub()->FireGameEndDecision(GameEndDecision::Restart);
  // Asked for again because the restart builds a new state, which then has to load like a first
  // start.
  RestaurantGamePlayState* fresh = Level();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->PlayedLevelIndex(), 10);
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_NE(Hub(), nullptr);
  EXPECT_NE(Hub().get(), before);
  EXPECT_EQ(Hub()->Model().MainGoalValue(), 0);
}

TEST_F(LevelEndTest, ABurnOnANoBurnLevelOffersASecondChanceThatMakesBurntFoodFreshAgain) {
  Start(7);  // 3-2
  ASSERT_FALSE(Hub()->GetKitchen(KitchenType::Kitchen1).Cookers.empty());
  // A reference into the running level's kitchen, valid as long as that level lives; the continue
  // below keeps the level, so the same pan is checked after it.
  BaseCookerModel& pan = *Hub()->GetKitchen(KitchenType::Kitchen1).Cookers[0];
  Tap("Level/Table/RawSteakModule");
  ASSERT_FALSE(pan.IsEmpty());
  // The steak is left in the pan until it burns, which breaks the level's second goal.
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_END ") > 0; }, 60));
  EXPECT_EQ(events->Starting("GAME_END "), std::vector<std::string>{"GAME_END FailSecondGoal"});
  SecondsUntilOpen(WindowPopUp::SecondChancePopup);
  // Burnt food has a duration below zero; the continue has to lift it back to the full
  // BurntDuration.
  EXPECT_LT(pan.Duration, 0);

  store->ImmediateAddEntities({std::make_shared<Entity>(EntityType::SecondChance, 1)});
  Click(kUseButton);
  EXPECT_EQ(pan.Duration, pan.BurntDuration);
  // Already counted when the click returns: this continue has no flight to wait for, unlike the
  // ones that add seconds or customers.
  EXPECT_EQ(events->Count("GAME_CONTINUE"), 1);
  EXPECT_EQ(Hub()->Model().EndReason, GameEndReason::None);
  // A fresh secondary goal: the next burn ends the level again.
  ASSERT_TRUE(PlayUntil([&] { return events->Count("GAME_END ") > 1; }, 60));
  EXPECT_EQ(events->Starting("GAME_END ").back(), "GAME_END FailSecondGoal");
}

}  // namespace
}  // namespace game::test
