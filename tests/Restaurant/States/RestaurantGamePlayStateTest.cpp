/*
 * Plays real restaurant levels inside a scripted harness and checks how the play state enters,
 * builds, starts, pauses and leaves them. A test enters through Play, lets frames or seconds pass,
 * and then reads the level, its hub, the HUDs, the windows and the log. Loading spreads over
 * frames: the hub is there as soon as Play returns, the scene's view comes later, and the modules
 * and HUDs follow the view. The level then stays paused until the start bar has closed. Tests
 * therefore attach recorders, withhold sounds or add objects right after Play, before the frame in
 * which these would matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectsModule.h"
#include "Main/Managers/EffectManager/FlyItemsModule.h"
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/States/GameInterstitialState.h"
#include "Main/States/LobbyState.h"
#include "Restaurant/Level/Client/ClientModule.h"
#include "Restaurant/Level/Modules/Analytics/GameAnalyticModule.h"
#include "Restaurant/Level/Modules/Boosters/BurnProoferModule.h"
#include "Restaurant/Level/Modules/Boosters/InstantCookTemporaryModule.h"
#include "Restaurant/Level/Modules/DDA/DDAGamePlayModule.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"
#include "Restaurant/Level/Order/OrdersModule.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Level/UI/Huds/BoosterIcon/BoosterIconHudMediator.h"
#include "Restaurant/Level/UI/Huds/Level/LevelHudMediator.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudMediator.h"
#include "Restaurant/Level/UI/Huds/Combo/ComboHudMediator.h"
#include "Restaurant/Level/UI/Huds/GameDropdown/GameDropdownHudMediator.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudMediator.h"
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupMediator.h"
#include "Restaurant/Managers/ToolModuleLinks.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelStateHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"
#include "engine/Core/TypeNames.h"

namespace game::test {
namespace {

// The fixed order of a level of the goals given, the HUDs last.
std::vector<std::string> GoldenOrder(const LevelInfo& info, const std::vector<std::string>& tools = {}) {
  // The result is put together from parts: this fixed head, the kitchen's tool modules, the goal
  // and booster modules, then orders, clients and HUDs. Three names depend on the level's goals,
  // so a caller must pass the LevelInfo of the level it plays.
  std::vector<std::string> order = {"EffectsModule",
                                    "DailyAchievementsLevelModule",
                                    "LoseDetectorModule",
                                    "MoreDiamondsModule",
                                    "TapEffectRestaurantModule",
                                    "NotificationLivesModule",
                                    "NotificationDailyBonusModule",
                                    "GameAnalyticModule",
                                    "DDAGamePlayModule",
                                    "RecycleModule",
                                    "EffectUpgradeToolsModule",
                                    "InProgressModule",
                                    "OilAnimationModule",
                                    "DrinkMakerUpgradeToolsModule",
                                    "GlassUpgradeToolModule",
                                    "CookerUpgradeToolsModule",
                                    "AdditionalEffectsModule",
                                    "FlyItemsModule",
                                    "UpgradeToolsModule",
                                    "UnlockedToolsModule",
                                    "AppleAndIceCreamEffectsModule",
                                    "ItemUpgradeToolsModule"};
  // Tool modules sit between ItemUpgradeToolsModule and SpotColliderEnablerModule. With the
  // default empty list nothing is inserted and those two are neighbours.
  order.insert(order.end(), tools.begin(), tools.end());
  order.push_back("SpotColliderEnablerModule");
  // The goal's enum name is the front half of the module's name, so the expectation follows the
  // configuration when a level's goal changes.
  order.push_back(engine::EnumName(info.MainGoal) + "MainGoalModule");
  for (const char* booster : {"BurnProoferModule", "DoubleCoinsModule", "EasyComboModule", "InstantCookModule",
                              "HelpingHandModule", "HelpingHandTemporaryModule", "BurnProoferTemporaryModule",
                              "EasyComboTemporaryModule", "InstantCookTemporaryModule"})
    order.emplace_back(booster);
  // A level without a secondary goal has no slot for one: the list goes straight from
  // InstantCookTemporaryModule to the duration objective.
  if (info.SecondaryGoal != SecondaryGoalType::None)
    order.push_back(engine::EnumName(info.SecondaryGoal) + "SecondaryGoal");
  order.push_back(engine::EnumName(info.DurationObjective) + "DurationObjectiveModule");
  for (const char* rest : {"OrdersModule", "ClientModule", "GameDropdownHudMediator", "LevelHudMediator",
                           "ComboHudMediator", "PauseHudMediator", "BoosterIconHudMediator",
                           "ActiveBoostersHudMediator"})
    order.emplace_back(rest);
  return order;
}

// What the level had built when each booster was selected.
struct BoosterJournal {
  // Takes its snapshot inside the event, because by the time the test looks again the level has
  // been completed anyway and a selection made too early would go unnoticed.
  void OnSelected(BoosterType booster) {
    selected.push_back(booster);
    const auto& modules = level->LevelModules();
    // ClientModule as the last entry marks a complete module list, and the pause HUD stands for
    // the HUDs. The empty check must come first, since back() on an empty vector is undefined.
    everythingBuilt.push_back(!modules.empty() && dynamic_cast<ClientModule*>(modules.back().get()) != nullptr &&
                              huds->IsShowed<PauseHudMediator>());
  }
  // Both pointers are borrowed and must be set before the journal is subscribed. The test fills
  // the struct by position, so the order of the fields matters.
  RestaurantGamePlayState* level = nullptr;
  HudManager* huds = nullptr;
  std::vector<BoosterType> selected;
  std::vector<bool> everythingBuilt;
};

class RestaurantGamePlayStateTest : public LevelStateHarness {
 protected:
  // Frames until the level has made its modules.
  void RunUntilBuilt(RestaurantGamePlayState* level) {
    // The wait ends when ClientModule is the last module, or after 30 frames. Running out of
    // frames is no failure here; the caller's own checks have to notice it.
    for (int i = 0; i < 30 && (level->LevelModules().empty() ||
                               dynamic_cast<ClientModule*>(level->LevelModules().back().get()) == nullptr);
         ++i)
      Frame();
  }
  // Loading done and the start bar's 3.4 s over: the level runs.
  void RunUntilStarted() {
    ASSERT_TRUE(RunUntilLoaded());
    // The bar ends after 3.4 s, which leaves 1.1 s of the 4.5 for its window to close and the
    // pause to lift.
    Seconds(4.5);
  }
};

TEST_F(RestaurantGamePlayStateTest, TheFirstLevelInstallsItsHubAndViewAndBuildsItsModulesInTheFixedOrder) {
  // A millisecond lies between 0 and 999, so a seed of -1 cannot be mistaken for one taken from
  // the clock. If entering the level did not seed again, the comparison below would fail.
  MathUtil::InitSeed(-1);
  // Read before Play, because entering the level is what takes the seed from the clock.
  const int milliseconds = context->Get<DateTimeManager>()->Now().Millisecond();
  // Entered from the lobby, whose hints are drawn in the lobby's layer.
  gameView->SetTutorialHintLayer(gameView->TutorialHintLobbyLayer());
  RestaurantGamePlayState* level = Play(FirstLevel());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(gameView->TutorialHintLayer(), gameView->TutorialHintRestaurantLayer());
  // Guards the check above: if the two layers were the same object, it would hold without any
  // switch from the lobby's layer.
  ASSERT_NE(gameView->TutorialHintLayer(), gameView->TutorialHintLobbyLayer());
  EXPECT_EQ(MathUtil::Seed(), milliseconds);
  ASSERT_NE(Hub(), nullptr);
  // The hub is reachable under its class and under its interface, and both must lead to the same
  // object. The cast makes both sides the same pointer type.
  EXPECT_EQ(static_cast<IGameManager*>(Hub().get()), context->Get<IGameManager>());
  EXPECT_TRUE(context->Contains<LiveOpsGameManager>());
  EXPECT_EQ(level->BundleName(), "FastFood");
  EXPECT_EQ(Hub()->Model().BundleName, "FastFood");
  RunUntilBuilt(level);
  ASSERT_TRUE(context->Contains<LevelView>());
  EXPECT_EQ(context->Get<LevelView>(), level->GetLevelView());

  const LevelInfo info = config.GetLevel(0);
  const std::vector<std::string> order = GoldenOrder(info);
  // ModuleOrder names the HUDs as well as the modules, while LevelModules holds modules alone.
  // That is why two lists are compared, the full order here and the built one below.
  EXPECT_EQ(level->ModuleOrder(), order);
  // The built modules in their places; every other slot named once, in order.
  const std::vector<std::string> built = {"EffectsModule",
                                          "DailyAchievementsLevelModule",
                                          "LoseDetectorModule",
                                          "MoreDiamondsModule",
                                          "TapEffectRestaurantModule",
                                          "NotificationLivesModule",
                                          "NotificationDailyBonusModule",
                                          "GameAnalyticModule",
                                          "DDAGamePlayModule",
                                          "RecycleModule",
                                          "EffectUpgradeToolsModule",
                                          "InProgressModule",
                                          "OilAnimationModule",
                                          "DrinkMakerUpgradeToolsModule",
                                          "GlassUpgradeToolModule",
                                          "CookerUpgradeToolsModule",
                                          "AdditionalEffectsModule",
                                          "FlyItemsModule",
                                          "UpgradeToolsModule",
                                          "UnlockedToolsModule",
                                          "AppleAndIceCreamEffectsModule",
                                          "ItemUpgradeToolsModule",
                                          "SpotColliderEnablerModule",
                                          engine::EnumName(info.MainGoal) + "MainGoalModule",
                                          "BurnProoferModule",
                                          "DoubleCoinsModule",
                                          "EasyComboModule",
                                          "InstantCookModule",
                                          "HelpingHandModule",
                                          "HelpingHandTemporaryModule",
                                          "BurnProoferTemporaryModule",
                                          "EasyComboTemporaryModule",
                                          "InstantCookTemporaryModule",
                                          engine::EnumName(info.DurationObjective) + "DurationObjectiveModule",
                                          "OrdersModule",
                                          "ClientModule"};
  // Class names are read from the live objects, so this compares what was really created and not
  // what the level says of itself.
  std::vector<std::string> made;
  for (const auto& module : level->LevelModules()) made.push_back(engine::TypeNames::SimpleOfObject(*module));
  EXPECT_EQ(made, built);
  // Collects the slots that are neither a built module nor one of the six HUDs, joined by commas
  // so that a failure prints their names. A secondary goal on this level would turn up here too,
  // as the built list has no entry for it.
  std::string pending;
  for (const std::string& name : order) {
    if (std::find(built.begin(), built.end(), name) != built.end() || name == "PauseHudMediator" ||
        name == "LevelHudMediator" || name == "ComboHudMediator" || name == "ActiveBoostersHudMediator" ||
        name == "BoosterIconHudMediator" || name == "GameDropdownHudMediator")
      continue;
    pending += (pending.empty() ? "" : ", ") + name;
  }
  // Every slot of the level is built: none is named as missing.
  EXPECT_EQ(pending, "");
  EXPECT_EQ(CountLogged("The level plays without what is not built yet"), 0);
  EXPECT_TRUE(huds->IsShowed<PauseHudMediator>());
  EXPECT_TRUE(huds->IsShowed<LevelHudMediator>());
  EXPECT_TRUE(huds->IsShowed<ComboHudMediator>());
  EXPECT_TRUE(huds->IsShowed<ActiveBoostersHudMediator>());
  EXPECT_TRUE(huds->IsShowed<BoosterIconHudMediator>());
  EXPECT_TRUE(huds->IsShowed<GameDropdownHudMediator>());
  // Being built is not being started: the level is on hold until the start bar is over.
  EXPECT_TRUE(Hub()->IsPaused());
}

TEST_F(RestaurantGamePlayStateTest, WithoutParametersThePlayerLevelOfItsKindPlaysWithoutBoosters) {
  RestaurantGamePlayState* level = Play();
  ASSERT_NE(level, nullptr);
  // Without parameters the index comes from the player's progress in UserManager, and the bundle
  // name below follows from that level's type.
  EXPECT_EQ(level->PlayedLevelIndex(), context->Get<UserManager>()->GetLevelIndex());
  EXPECT_EQ(level->SelectedBoosters(), BoosterType::None);
  EXPECT_EQ(level->BundleName(), engine::EnumName(config.GetLevel(level->PlayedLevelIndex()).Type));
  EXPECT_EQ(context->Get<LiveOpsGameManager>()->StrategiesCount(), 1);
}

TEST_F(RestaurantGamePlayStateTest, BoostersAreSelectedInAscendingOrderNoneFirstAfterEveryModuleAndHud) {
  struct Case {
    BoosterType chosen;
    std::vector<BoosterType> selected;
  };
  // Boosters are flags joined with |, so the order in which they are written is lost. The third
  // case names TemporaryInstantCook first, yet HelpingHand is expected before it. None comes first
  // in each case, even when boosters were chosen.
  const Case cases[] = {
      {BoosterType::None, {BoosterType::None}},
      {BoosterType::BurnProofer | BoosterType::DoubleCoins,
       {BoosterType::None, BoosterType::BurnProofer, BoosterType::DoubleCoins}},
      {BoosterType::TemporaryInstantCook | BoosterType::HelpingHand,
       {BoosterType::None, BoosterType::HelpingHand, BoosterType::TemporaryInstantCook}},
  };
  for (const Case& c : cases) {
    RestaurantGamePlayState* level = Play(FirstLevel(c.chosen));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Hub()->Model().UsedBoosters(), c.chosen);
    BoosterJournal journal{level, huds.get(), {}, {}};
    // Subscribed after Play, which creates the hub, and before the frames that build the level, so
    // the first selection is caught too.
    Hub()->BOOSTER_SELECTED.Add({&journal, &BoosterJournal::OnSelected});
    RunUntilBuilt(level);
    // The wait above stops as soon as ClientModule is in place; one more frame takes in what the
    // level does right after that.
    Frame();
    EXPECT_EQ(journal.selected, c.selected) << engine::EnumName(c.chosen);
    // One true is expected for each selection, three in the second case. A booster selected too
    // early leaves a false at its own position.
    EXPECT_EQ(journal.everythingBuilt, std::vector<bool>(c.selected.size(), true));
    // The journal lives on this iteration's stack and the hub holds its address, so it has to be
    // unsubscribed before it goes out of scope.
    Hub()->BOOSTER_SELECTED.Remove({&journal, &BoosterJournal::OnSelected});
    Leave();
  }
}

TEST_F(RestaurantGamePlayStateTest, LoadingCompletesOnlyOnceTheRestaurantMusicIsLoaded) {
  RestaurantGamePlayState* level = Play(FirstLevel());
  ASSERT_NE(level, nullptr);
  // Which music the level plays is the hub's choice, so it can be asked for only after Play. It is
  // withheld before any frame runs, ahead of the loading that waits for it.
  const SoundType music = Hub()->GetAudioStrategy().BackgroundSound();
  audio->Withhold(music);
  RunUntilBuilt(level);
  // Two seconds give the rest of the loading time to finish, so that the missing music is what
  // keeps progress below 100.
  Seconds(2);
  EXPECT_LT(loading->TotalProgress(), 100);
  audio->Release(music);
  // One frame after the release is enough: the level looks for the music again by itself.
  Frame();
  EXPECT_EQ(loading->TotalProgress(), 100);
}

TEST_F(RestaurantGamePlayStateTest, TheStartBarStartsTheLevelAfterThreePointFourSecondsAndTheLevelRunsOnceItCloses) {
  ASSERT_NE(Play(FirstLevel()), nullptr);
  // Attached before loading, so that an event raised too early would be counted as well.
  HubRecorder events(Hub());
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelStartBarPopup));
  EXPECT_TRUE(Hub()->IsPaused());
  // The two steps bracket the 3.4 s: nothing yet at 3.3, and exactly one event at 3.3 + 0.2 = 3.5.
  Seconds(3.3);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 0);
  Seconds(0.2);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
  // The event comes first and the window closes after it, so the pause is checked a second later,
  // at 4.5 s.
  Seconds(1);
  EXPECT_FALSE(windows->IsAnyPopupOpen());
  EXPECT_FALSE(Hub()->IsPaused());
  // Customers walk in on the level clock.
  Seconds(config.GetLevel(0).LevelStartCustomerTimer + 1);
  EXPECT_FALSE(Hub()->Clients().empty());
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
}

TEST_F(RestaurantGamePlayStateTest, EveryDishIconTemplateIsLoadedBeforeTheLoadingScreenCloses) {
  // Looks through templates in use and not in use, since a loaded one may be in either list. The
  // rfind from position 0 is a starts-with test, and the set drops names that occur in both.
  auto dishTemplates = [this] {
    std::set<std::string> names;
    for (const auto& list : {prefabs->Used(), prefabs->NotUsed()})
      for (const auto& result : list)
        if (result->Name.rfind("FastFood/Dishes/", 0) == 0) names.insert(result->Name);
    return names;
  };
  ASSERT_NE(Play(FirstLevel()), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  // Kept as the reference for the end of the test: a template read during play would make the
  // later set larger.
  const std::set<std::string> loaded = dishTemplates();
  EXPECT_EQ(loaded.count("FastFood/Dishes/None"), 1u);
  for (const auto& record : config.GetLevel(0).Customers)
    for (const DishInfo& dish : record.Dishes) {
      // The template's name is the ingredients' enum names in recipe order, joined by underscores.
      // Three ingredients A, B and C give A_B_C; the first gets no underscore because the key is
      // still empty.
      std::string key;
      for (Ingredient ingredient : dish.Ingredients) key += (key.empty() ? "" : "_") + engine::EnumName(ingredient);
      EXPECT_EQ(loaded.count("FastFood/Dishes/" + key), 1u) << dish.Name;
    }
  // Orders open and are drawn: nothing more is read.
  Seconds(4.5 + config.GetLevel(0).LevelStartCustomerTimer + 10);
  // Without an open order no dish would have been drawn, and the comparison below would prove
  // nothing.
  ASSERT_FALSE(Hub()->Orders().Empty());
  EXPECT_EQ(dishTemplates(), loaded);
}

TEST_F(RestaurantGamePlayStateTest, ClosingTheStartBarEarlyStartsTheLevelOnce) {
  ASSERT_NE(Play(FirstLevel()), nullptr);
  HubRecorder events(Hub());
  ASSERT_TRUE(RunUntilLoaded());
  Seconds(1);
  // One second in, the bar's own 3.4 s are still running. Closing its window must raise the event
  // at once, as no frame passes before the count.
  windows->CloseAll();
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
  // Brings the clock to 5 s, past the bar's own end, where a timer still alive would raise the
  // event a second time.
  Seconds(4);
  EXPECT_EQ(events.Count("START_BAR_ENDED"), 1);
}

TEST_F(RestaurantGamePlayStateTest, ThePauseRuleHoldsTheLevelWhileAnyWindowIsOpenUntilTheLevelEnds) {
  ASSERT_NE(Play(FirstLevel()), nullptr);
  RunUntilStarted();
  ASSERT_FALSE(Hub()->IsPaused());
  windows->Open(WindowPopUp::ExitPopup);
  EXPECT_TRUE(Hub()->IsPaused());
  // A second window opens and closes over the first. The level must stay paused because ExitPopup
  // is still open: what counts is whether a window is open, not that one was closed.
  windows->Open(WindowPopUp::OfflineModePopup);
  windows->Close(WindowPopUp::OfflineModePopup);
  Seconds(1);
  EXPECT_TRUE(Hub()->IsPaused());
  windows->Close(WindowPopUp::ExitPopup);
  Seconds(1);
  EXPECT_FALSE(Hub()->IsPaused());

  // The end of the game takes the pause HUD away and ends the rule, so the window opened next no
  // longer pauses the hub.
  Hub()->FireGameEnd(GameEndReason::Win);
  EXPECT_FALSE(huds->IsShowed<PauseHudMediator>());
  windows->Open(WindowPopUp::ExitPopup);
  EXPECT_FALSE(Hub()->IsPaused());
}

TEST_F(RestaurantGamePlayStateTest, TheBackKeyOpensThePausePopupOnlyWhenNoWindowIsOpen) {
  ASSERT_NE(Play(FirstLevel()), nullptr);
  ASSERT_TRUE(RunUntilLoaded());
  // The log may already hold such lines, so the checks compare with this count and not with zero.
  const int before = CountLogged("Open LevelPausePopUp");
  // The start bar is still open here and counts as a window, so the key must do nothing.
  input->BACK_BUTTON_CLICKED.Invoke();
  EXPECT_EQ(CountLogged("Open LevelPausePopUp"), before);
  Seconds(4.5);
  ASSERT_FALSE(windows->IsAnyPopupOpen());
  input->BACK_BUTTON_CLICKED.Invoke();
  EXPECT_EQ(CountLogged("Open LevelPausePopUp"), before + 1);
}

TEST_F(RestaurantGamePlayStateTest, LeavingTakesTheWholeLevelDown) {
  ASSERT_NE(Play(FirstLevel()), nullptr);
  RunUntilStarted();
  Seconds(6);
  // Leaves the level paused with a window open, so that the checks after Leave show both being
  // undone and not merely absent.
  windows->Open(WindowPopUp::ExitPopup);
  // Shares ownership of the hub, which keeps it alive for the checks once the context has let go
  // of it.
  const std::shared_ptr<GameManager> hub = Hub();
  ASSERT_TRUE(hub->IsPaused());
  // The scene's root is the parent of the LevelView. It has to be fetched now, because the context
  // no longer has the view after Leave.
  engine::GameObject* scene = context->Get<LevelView>()->GetTransform()->Parent()->GetGameObject();
  // Drops the calls made while playing, so that the single StopAll counted below belongs to
  // leaving.
  audio->Calls.clear();
  Leave();
  EXPECT_FALSE(context->Contains<GameManager>());
  EXPECT_FALSE(context->Contains<IGameManager>());
  EXPECT_FALSE(context->Contains<LiveOpsGameManager>());
  EXPECT_FALSE(context->Contains<LevelView>());
  EXPECT_EQ(audio->Count("StopAll"), 1);
  EXPECT_EQ(windows->CountOpened(), 0);
  EXPECT_FALSE(hub->IsPaused());
  EXPECT_TRUE(huds->AdditionalHuds().empty());
  EXPECT_FALSE(scene->ActiveSelf());
  // Nothing of the level acts any more.
  HubRecorder events(hub);
  // Long enough for customers to arrive and order if some part of the level were still running.
  Seconds(10);
  EXPECT_EQ(events.Count("READY_FOR_ORDER"), 0);
}

TEST_F(RestaurantGamePlayStateTest, LeavingBeforeTheSceneArrivedBuildsNothingLater) {
  RestaurantGamePlayState* level = Play(FirstLevel());
  ASSERT_NE(level, nullptr);
  // The case depends on this: the scene must still be on its way when the level is left.
  ASSERT_EQ(level->GetLevelView(), nullptr);
  Leave();
  // Gives a scene that arrives late ten frames in which to show up, as a view in the context, an
  // object at the root or a HUD.
  Frame(10);
  EXPECT_FALSE(context->Contains<LevelView>());
  EXPECT_EQ(engine::GameObject::Find("/FastFood(Clone)"), nullptr);
  EXPECT_FALSE(huds->IsShowed<PauseHudMediator>());
}

TEST_F(RestaurantGamePlayStateTest, ASceneWithoutALevelViewIsReportedAndTheGameGoesToTheLobby) {
  // A popup's prefab is given in place of a restaurant. It loads, but none of its direct children
  // carries a LevelView, so the fault shows up a few frames after entry.
  Play(FirstLevel(BoosterType::None, "Popups/LevelWin"));
  Frame(5);
  EXPECT_EQ(CountLogged("The scene Popups/LevelWin has no direct child with a LevelView: the level cannot start"),
            1);
  // The failed level must also have cleaned up after itself: hub, view and HUDs are checked as
  // after an ordinary exit.
  EXPECT_NE(dynamic_cast<LobbyState*>(states->Current()), nullptr);
  EXPECT_FALSE(context->Contains<GameManager>());
  EXPECT_FALSE(context->Contains<LevelView>());
  EXPECT_TRUE(huds->AdditionalHuds().empty());
}

TEST_F(RestaurantGamePlayStateTest, ALevelWithoutCustomerRecordsIsReportedAndTheGameGoesToTheLobby) {
  // The shipped configuration without the first fast-food level's customers.
  const std::string path = std::string(PD_TEST_DATA_DIR) + "/Config/" +
                           std::string(ConfigRanges::AssetName(RemoteConfig::Internal)) + ".json";
  auto reply = nlohmann::json::parse(engine::Files::ReadText(path).value_or("{}"));
  nlohmann::json kept = nlohmann::json::array();
  // Drops the rows whose first two cells are both "1" and keeps the others, so a row starting "1",
  // "2" stays and later levels keep their customers.
  for (const auto& row : reply["valueRanges"][3]["values"])
    if (!(row[0] == "1" && row[1] == "1")) kept.push_back(row);
  reply["valueRanges"][3]["values"] = kept;
  ASSERT_TRUE(config.LoadOnline(RemoteConfig::Internal, reply.dump()));
  ASSERT_TRUE(config.LoadOffline(RemoteConfig::GeneralData));
  // Makes sure the edit had its effect; otherwise the level would start normally and the test
  // would check the wrong case.
  ASSERT_TRUE(config.GetLevel(0).Customers.empty());

  Play(FirstLevel());
  // Checked without running a frame: missing customers are noticed on entry, before the scene is
  // there.
  EXPECT_EQ(CountLogged("The level 0 has no customer records: back to the lobby"), 1);
  EXPECT_NE(dynamic_cast<LobbyState*>(states->Current()), nullptr);
  EXPECT_FALSE(context->Contains<GameManager>());
  // A scene already asked for would arrive within these frames and must not install its view.
  Frame(5);
  EXPECT_FALSE(context->Contains<LevelView>());
}

// A kitchen tool of the tests: its module notes the station's kitchen.
class TestToolView : public engine::Component {
 public:
  KitchenType Kitchen() const { return KitchenType::Kitchen2; }
};
class TestToolModule : public Module<> {
 public:
  // Keeps the address of the kitchen and of the view without owning them, so the test can compare
  // both with the objects it expects.
  TestToolModule(game::Kitchen& kitchen, TestToolView* view) : kitchenOf(&kitchen), view(view) {}
  void Initialize() override {}
  void Dispose() override {}
  game::Kitchen* kitchenOf;
  TestToolView* view;
};

}  // namespace
}  // namespace game::test

// Written at global scope with the full type name, which is why the namespaces close above and
// open again below. The part after the last dot is the name that the module order shows.
PD_TYPE_NAME(game::test::TestToolModule, "Game.Tests.TestToolModule")

namespace game::test {
namespace {

TEST_F(RestaurantGamePlayStateTest, EveryActiveViewOfALinkedToolClassGetsItsModuleWithItsStationsKitchen) {
  // Linked before Play, so that the pair is known when the level looks for tool views in its
  // scene.
  ToolModuleLinks::Link<TestToolView, TestToolModule>(config);
  RestaurantGamePlayState* level = Play(FirstLevel());
  ASSERT_NE(level, nullptr);
  // Stops at the first frame that has the view. RunUntilBuilt would go too far, as the modules
  // would then be made before the test's tools are in the scene.
  for (int i = 0; i < 10 && level->GetLevelView() == nullptr; ++i) Frame();
  ASSERT_NE(level->GetLevelView(), nullptr);
  // Confirms that the bulk of the modules is still to come; tools added after that would get none.
  ASSERT_TRUE(level->LevelModules().size() <= 9u);  // the level modules come a frame later
  engine::GameObject* table = level->GetLevelView()->GetTransform()->Find("Table")->GetGameObject();
  engine::GameObject* first = engine::GameObject::Create("ToolA");
  first->GetTransform()->SetParent(table->GetTransform());
  auto* active = first->AddComponent<TestToolView>();
  engine::GameObject* second = engine::GameObject::Create("ToolB");
  second->GetTransform()->SetParent(table->GetTransform());
  second->AddComponent<TestToolView>();
  // The second view differs from the first in being inactive, so a single module at the end shows
  // that inactive views are passed over.
  second->SetActive(false);
  RunUntilBuilt(level);

  std::vector<TestToolModule*> tools;
  for (const auto& module : level->LevelModules())
    if (auto* tool = dynamic_cast<TestToolModule*>(module.get())) tools.push_back(tool);
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0]->view, active);
  // Kitchen2 is what the view's Kitchen() returns. The module must hold the hub's own kitchen, so
  // addresses are compared and not contents.
  EXPECT_EQ(tools[0]->kitchenOf, &Hub()->GetKitchen(KitchenType::Kitchen2));
  EXPECT_EQ(level->ModuleOrder(), GoldenOrder(config.GetLevel(0), {"TestToolModule"}));
  // Takes the link out again, so that the configuration is left without the test's tool class.
  config.ToolViewToModuleMap.clear();
}

TEST_F(RestaurantGamePlayStateTest, OnlyThePlayStateItselfGetsALevelAndEveryEntryANewOne) {
  // A sibling with the same base class as the real play state: entering it must not install a hub.
  class OtherPlayState : public GamePlayState {};
  states->SwitchToState(std::make_shared<OtherPlayState>());
  EXPECT_FALSE(context->Contains<GameManager>());
  RestaurantGamePlayState* first = Play(FirstLevel());
  // Holding the first hub keeps its address taken, so the second hub cannot be created there and
  // the comparison below means something.
  const std::shared_ptr<GameManager> firstHub = Hub();
  RestaurantGamePlayState* second = Play(FirstLevel());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(Hub(), firstHub);
  // The second entry must still find the start bar's mediator, even though the first level has
  // been taken down in between.
  EXPECT_NE(dynamic_cast<LevelStartBarPopupMediator*>(
                windows->GetMediatorByWindowType(WindowPopUp::LevelStartBarPopup)),
            nullptr);
}

TEST_F(RestaurantGamePlayStateTest, ASceneWithoutSomeUpgradeViewsPlaysWithoutThoseModulesAndAllElseAsUsual) {
  // The hot-dog stand's scene has no drink-maker fill or unlocked-tool views.
  RestaurantGamePlayState* level = Play(FirstLevel(BoosterType::None, "HotdogsMeatballs"));
  ASSERT_NE(level, nullptr);
  RunUntilBuilt(level);
  const std::vector<std::string> upgrades = {"DrinkMakerUpgradeToolsModule", "UnlockedToolsModule"};
  // Nor has it progress bars or frying oil, so those effect modules are missing too.
  const std::vector<std::string> noViewHere = {"InProgressModule", "OilAnimationModule"};
  // The usual order of this level minus the four names above, with the rest in unchanged sequence.
  std::vector<std::string> expected;
  for (const std::string& name : GoldenOrder(config.GetLevel(0)))
    if (std::find(upgrades.begin(), upgrades.end(), name) == upgrades.end() &&
        std::find(noViewHere.begin(), noViewHere.end(), name) == noViewHere.end())
      expected.push_back(name);
  // The kitchen's own tool modules are in neither list and fall out here. The two upgrade names
  // are let through on purpose: had one been built, it would stand in slots but not in expected,
  // and the comparison would fail.
  std::vector<std::string> slots;  // the order without the kitchen's tools
  for (const std::string& name : level->ModuleOrder())
    if (std::find(expected.begin(), expected.end(), name) != expected.end() ||
        std::find(upgrades.begin(), upgrades.end(), name) != upgrades.end())
      slots.push_back(name);
  EXPECT_EQ(slots, expected);
}

}  // namespace
}  // namespace game::test
