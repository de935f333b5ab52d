// The lobby as the game opens it: the second start on a fresh profile shows
// the USA map at its first level, drags scroll it, taps open the level
// start; a won level moves the progress on, grants its rewards once and
// queues the next start popup.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Map/MapDragHandler.h"
#include "Main/Map/MapPointView.h"
#include "Main/Map/MapScrolling.h"
#include "Main/Map/MapView.h"
#include "Main/Start/StartFixture.h"
#include "Main/States/LobbyState.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Hints/CircleChestHintView.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupMediator.h"
#include "Main/UI/Popup/Achievements/AchievementsTaskView.h"
#include "Main/UI/TextOverride.h"
#include "engine/Core/TypeNames.h"
#include "Main/UI/Text3DOverride.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Paths.h"
#include "engine/Render/SplinePath.h"
#include "engine/Render/WorldText.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace {

class LobbyFlow : public starttest::StartFixture {
 protected:
  // The lobby's moves, pop-ins and effects run on tweens, as in the app.
  void SetUp() override {
    StartFixture::SetUp();
    // Attached after the base SetUp, and the subscriptions are kept in a member so that they last
    // as long as the fixture.
    _tweens = engine::Tweens::AttachToLoop(loop);
  }
  // Tap and Find look objects up by their full path in the scene, so renaming a node or a template
  // breaks these constants.
  static constexpr const char* kOfflineClose = "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button";
  static constexpr const char* kCoverPlay = "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton";
  static constexpr const char* kPointZero = "Lobby/Map/USA(Clone)/LevelDots/FastFood_1/PointTransform/Current(Clone)";

  using StartFixture::Count;
  game::WindowManager* Windows() const { return Get<game::WindowManager>(); }
  // Gives up after 120 frames and returns false. Once the window is open it waits 40 more frames,
  // so that the opening move is over and the buttons take taps.
  bool WaitForWindow(game::WindowPopUp window) {
    if (!FramesUntil([this, window] { return Windows()->IsOpen(window); }, 120)) return false;
    Frames(40);
    return true;
  }
  // The ASSERT macros need a function returning void and leave only that function, so a failure
  // here does not by itself end the calling test.
  void PassTheOfflinePopup() {
    ASSERT_TRUE(WaitForWindow(game::WindowPopUp::OfflineModePopup));
    ASSERT_TRUE(Tap(kOfflineClose));
    ASSERT_TRUE(FramesUntil([this] { return StateName() != "GameErrorState"; }, 60));
  }
  // Null while the current state is not a lobby, so the tests wait for the state's name before
  // using it.
  game::LobbyState* Lobby() const { return dynamic_cast<game::LobbyState*>(State()); }
  // A first start (into the first level), then a second start on the same
  // profile up to the lobby; the queue's reports are recorded from the
  // lobby's first frame.
  void ReachTheSecondStartLobby() {
    Launch();
    Frame();
    PassTheOfflinePopup();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 240));
    // The first launch goes straight into a level; only a later start on the same profile shows
    // the cover and then the lobby.
    Restart();
    PassTheOfflinePopup();
    ASSERT_TRUE(WaitForWindow(game::WindowPopUp::CoverWindow));
    ASSERT_TRUE(Tap(kCoverPlay));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState"; }, 240));
    // The event belongs to this one lobby object, so it can be subscribed to only after the switch
    // to LobbyState, and a lobby opened later does not report here.
    Lobby()->Lobby()->LOBBY_ACTION_ENDED.Add({this, &LobbyFlow::OnEnded});
    // The lobby fills its queue some frames after it becomes the current state, and tests of the
    // queue must not start earlier.
    ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
  }
  void OnEnded(int count) { ended.push_back(count); }
  // The raw pointers are good only until the map is rebuilt, so a test that causes a rebuild has
  // to fetch them again.
  std::vector<game::MapPointView*> Points() const {
    std::vector<game::MapPointView*> views;
    for (const auto& ref : Get<game::MapManager>()->MapPointViews) views.push_back(ref.Get());
    return views;
  }
  std::string Number(game::MapPointView* view) const {
    auto* text = view->GetGameObject()->GetTransform()->Find("LevelNumber")->GetGameObject()->GetComponent<game::Text3DOverride>();
    return text->GetText();
  }
  // Reads the key counter under a chest, such as "0 / 2". This overload would hide the base
  // class's Count for log lines, which the using declaration above keeps available.
  std::string Count(game::MapPointView* view) const {
    auto* text = view->GetGameObject()->GetTransform()->Find("Chest/Count")->GetGameObject()->GetComponent<engine::WorldText>();
    return text->GetText();
  }

  // The counts reported by the lobby's queue, in order; a single 0 means it reported once and was
  // idle.
  std::vector<int> ended;

 private:
  std::array<engine::Loop::Subscription, 2> _tweens;
};

// A lobby after a won level whose feature generators include one that throws.
class LobbyWithABrokenFeature : public game::LobbyState {
 public:
  using LobbyState::LobbyState;

 protected:
  std::vector<Generator> Generators() override {
    auto generators = LobbyState::Generators();
    // Placed second, so that working generators come before and after the failing one. This relies
    // on the base list having at least one entry.
    generators.insert(generators.begin() + 1,
                      {"BrokenFeature.GenerateAutoOpenWinActions", [](ActionList&) {
                         throw std::runtime_error("the feature's slot is broken");
                       }});
    return generators;
  }
};

class WonLevelLobby : public LobbyFlow {
 protected:
  // The first level's first row (or the row at `levelIndex`, the player
  // standing on it) is won; the lobby after it gets 50 coins.
  template <class T = game::LobbyState>
  void OpenTheLobbyAfterTheFirstWin(int levelIndex = 0) {
    // Index 0 needs no move, as the player already stands there after the second start on a fresh
    // profile.
    if (levelIndex != 0) Get<game::UserManager>()->SetLevelIndex(levelIndex);
    Get<game::UserManager>()->AddCompletedSubLevel(levelIndex);
    // Read before the switch, so the tests can compare the balance before and after the flight of
    // the rewards.
    coinsBefore = Get<game::StorageManager>()->GetCoins(game::EntityType::CoinsUSA);
    game::LobbyState::EntityList rewards{std::make_shared<game::Entity>(game::EntityType::CoinsUSA, 50)};
    const game::LevelInfo row = Get<game::GameConfig>()->Levels()[static_cast<size_t>(levelIndex)];
    // Forgets the lines logged so far, so that a later Logged answers for the new lobby alone.
    Clear();
    // T lets a test put its own lobby class in place, such as the one with the failing generator.
    Get<game::GameStateManager>()->SwitchToState(std::make_shared<T>(
        rewards, game::WindowPopUp::None, game::LobbyOpenState::Win, true, row, game::MapType::USA));
  }
  // Reads a saved value as raw text. A slot beyond the end of the list and a slot without a value
  // both give an empty string.
  std::string Slot(game::DataType type) {
    const auto& slots = Get<game::DataManager>()->CurrentUser().Datas;
    const auto index = static_cast<size_t>(type);
    return index < slots.size() ? slots[index].value_or(std::string()) : std::string();
  }
  int Coins() const { return Get<game::StorageManager>()->GetCoins(game::EntityType::CoinsUSA); }
  int coinsBefore = 0;
};

TEST_F(WonLevelLobby, AWinMovesTheProgressGrantsTheRewardsAndQueuesTheNextStartPopup) {
  ReachTheSecondStartLobby();
  OpenTheLobbyAfterTheFirstWin();
  // Winning row 0 moves the saved index to 3, the one ChestLobby uses for the second main level,
  // although row 0 alone is listed as completed.
  EXPECT_EQ(Slot(game::DataType::Level), "3");
  EXPECT_EQ(Slot(game::DataType::CompletedSublevels), "[0]");
  EXPECT_EQ(Coins(), coinsBefore) << "not before the flight";
  ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
  EXPECT_EQ(Coins(), coinsBefore + 50);
  EXPECT_TRUE(Get<game::StorageManager>()->TransactionItems().empty()) << "the journal copy went with the flight";
  // The log line is checked and not the open window, because the popup is asked for here but does
  // not open.
  ASSERT_TRUE(FramesUntil([this] { return Logged("Open LevelStartPopup"); }, 120));
  auto* view = Get<game::MapManager>()->MapView.Get();
  ASSERT_NE(view, nullptr);
  auto points = Points();
  EXPECT_EQ(points[1]->Model()->MapPointType, game::MapPointType::Current);
  Frames(90);
  // The camera cannot go below its lower bound, so a point to the left of that bound leaves the
  // map at the bound and not at the point.
  EXPECT_NEAR(view->GetMapPosition(), std::max(points[1]->GetTransform()->Position().x,
                                               view->Scrolling()->CameraPositionBounds.first), 0.01f)
      << "the map went to the next level";
  EXPECT_FALSE(Lobby()->Lobby()->IsProcessStartActions()) << "a popup that did not open does not hold the queue";
}

// The win of 1-1 moves the player onto level 2, where the daily bonus opens:
// its event is recorded and waits for its popup; the lobby's early modules
// come in their order, the welcome-back module after the map loaded.
TEST_F(WonLevelLobby, AWinOntoTheDailyBonusLevelRecordsItsEventAndTheRetentionModulesRun) {
  ReachTheSecondStartLobby();
  OpenTheLobbyAfterTheFirstWin();
  ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
  EXPECT_TRUE(Logged("Add event DailyBonus"));
  EXPECT_TRUE(Get<game::EventsManager>()->HasEvent(game::WindowPopUp::DailyBonus)) << "kept while the popup waits";
  std::vector<std::string> names;
  // Takes each module's actual class name, in the order in which the state holds them.
  for (const auto& module : Lobby()->LevelModules()) names.push_back(engine::TypeNames::SimpleOfObject(*module));
  const std::vector<std::string> early = {"MoreCoinsModule",         "MoreDiamondsModule",
                                          "TapEffectLobbyModule",    "LobbyAnalyticModule",
                                          "NotificationLivesModule", "NotificationDailyBonusModule",
                                          "DDALobbyModule"};
  // Stops the test before the range below could run past the end of a shorter list.
  ASSERT_GE(names.size(), early.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(early.size())), early);
  const auto welcome = std::find(names.begin(), names.end(), "WelcomeBackGiftModule");
  const auto map = std::find(names.begin(), names.end(), "MapModule");
  // Both are iterators into the same vector, so the smaller one is the module that was added
  // first.
  EXPECT_TRUE(welcome != names.end() && welcome < map);
}

TEST_F(WonLevelLobby, ABrokenFeatureIsLoggedAndTheFlightAndTheStartPopupStillCome) {
  ReachTheSecondStartLobby();
  OpenTheLobbyAfterTheFirstWin<LobbyWithABrokenFeature>();
  ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
  // Both the exception's own text and the name of the generator must be in the log, so that a
  // failure can be traced to its feature.
  EXPECT_TRUE(Logged("the feature's slot is broken"));
  EXPECT_TRUE(Logged("BrokenFeature.GenerateAutoOpenWinActions failed"));
  EXPECT_EQ(Coins(), coinsBefore + 50);
  EXPECT_TRUE(FramesUntil([this] { return Logged("Open LevelStartPopup"); }, 120));
}

TEST_F(WonLevelLobby, AGameEndedBeforeTheFlightGrantsTheRewardsOnceAtTheNextStart) {
  ReachTheSecondStartLobby();
  OpenTheLobbyAfterTheFirstWin();
  // The rewards are in the saved journal as soon as the state is switched to, before any flight.
  // That copy is what survives the restart below.
  EXPECT_EQ(Get<game::StorageManager>()->TransactionItems().size(), 1u);
  Restart();  // the game goes while the lobby still loads
  PassTheOfflinePopup();
  ASSERT_TRUE(WaitForWindow(game::WindowPopUp::CoverWindow));
  ASSERT_TRUE(Tap(kCoverPlay));
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState" && Lobby()->IsActionsAdded(); }, 240));
  // The new start pays from the journal: 50 more than before the win, not 100, and the journal is
  // empty afterwards.
  EXPECT_EQ(Coins(), coinsBefore + 50);
  EXPECT_TRUE(Get<game::StorageManager>()->TransactionItems().empty());
}

// The customers achievement one order short of its first step; the level
// that serves that order is won and the lobby after it flies the rewards,
// then offers the step, opens the list on it and pays it once.
TEST_F(WonLevelLobby, AWinThatReachesAnAchievementStepOffersItAfterTheFlightAndItsCollectPaysOnce) {
  constexpr const char* kOpen = "CanvasUI/WindowLayer/AchievementNotification(Clone)/Content/OpenButton";
  constexpr const char* kClose = "CanvasUI/WindowLayer/Achievements(Clone)/Content/CloseButton";
  ReachTheSecondStartLobby();
  auto* achievements = Get<game::AchievementsManager>();
  // Stays at -1 if the achievement is not in the list; the assertion below then ends the test
  // before the value is used as an index.
  int customers = -1;
  for (size_t i = 0; i < achievements->Achievements().size(); ++i)
    if (achievements->Achievements()[i].AchievementsTaskType == game::AchievementsTaskType::CustomersMainGoalTask)
      customers = static_cast<int>(i);
  ASSERT_GE(customers, 0);
  // A copy of the first step's data, kept so that the same step can be asked about again after it
  // has been paid.
  const game::AchievementsInfo row = achievements->Achievements()[static_cast<size_t>(customers)];
  // 9 of 10 before the level, its one whole order counted while it ran.
  achievements->Data(customers)->Progress = 10;
  std::vector<std::string> collected;
  // Registered with an owner and a key so that it can be removed at the end. It writes to a local
  // vector and must not stay subscribed after the test.
  achievements->COLLECT_TASK.Add(game::Callback<std::string>::Keyed(
      this, "collect", [&collected](std::string name) { collected.push_back(name); }));
  // Row 9 takes the player past level 3. A win at row 6 ends exactly on level 3, where the test
  // below expects no offer.
  OpenTheLobbyAfterTheFirstWin(9);
  ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
  EXPECT_GT(Get<game::UserManager>()->Level(), 3) << "past the level the achievements open at";
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(game::WindowPopUp::AchievementNotification); }, 600));
  EXPECT_EQ(Coins(), coinsBefore + 50) << "the notification follows the flight";
  // Read after the flight of the coins and before collecting, so the difference is the
  // achievement's reward alone.
  const int gems = Get<game::StorageManager>()->Gems();
  Frames(40);  // its move is over: the buttons are awake
  ASSERT_TRUE(Tap(kOpen));
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(game::WindowPopUp::AchievementsPopUp); }, 120));
  Frames(40);
  auto* popup = dynamic_cast<game::AchievementsPopupMediator*>(
      Windows()->GetMediatorByWindowType(game::WindowPopUp::AchievementsPopUp));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->TaskViews().size(), 17u);
  // The list opens on the step that can be collected, so its row is expected first among the 17.
  game::AchievementsTaskView* first = popup->TaskViews()[0];
  EXPECT_EQ(first->Model()->Info.AchievementsTaskType, game::AchievementsTaskType::CustomersMainGoalTask);
  EXPECT_EQ(first->ProgressText()->GetText(), "10/10");
  // Calls the button's handler directly, without a tap on the screen.
  first->CollectButton()->OnClick().Invoke();
  // The gems fly into the dropdown over the list; its flight holds the touches.
  Frames(30);
  // The 30 frames before this give the flight time to take its lock; without them a count of 0
  // could be read before the flight begins.
  ASSERT_TRUE(FramesUntil([this] { return Get<game::InputManager>()->CountLocks() == 0; }, 400));
  EXPECT_EQ(Get<game::StorageManager>()->Gems(), gems + 5);
  EXPECT_EQ(first->LitStars(), 1);
  // Collecting moves the row to its next step, which counts from 0 again: 10/10 becomes 0/50, with
  // one star lit.
  EXPECT_EQ(first->ProgressText()->GetText(), "0/50");
  EXPECT_EQ(collected, (std::vector<std::string>{"CustomersMainGoalTask"}));
  // The next step has not been reached, so a second click must neither report nor pay.
  first->CollectButton()->OnClick().Invoke();
  EXPECT_EQ(collected.size(), 1u) << "paid once";
  EXPECT_FALSE(achievements->IsStepReached(row));
  ASSERT_TRUE(Tap(kClose));
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsOpen(game::WindowPopUp::AchievementsPopUp); }, 120));
  EXPECT_FALSE(Windows()->IsOpen(game::WindowPopUp::AchievementNotification)) << "closed with the list";
  // The empty lambda does not matter, as keyed callbacks are matched by owner and key.
  achievements->COLLECT_TASK.Remove(game::Callback<std::string>::Keyed(this, "collect", [](std::string) {}));
}

TEST_F(WonLevelLobby, AWinAtTheLevelAchievementsOpenAtOffersNoAchievement) {
  ReachTheSecondStartLobby();
  auto* achievements = Get<game::AchievementsManager>();
  for (size_t i = 0; i < achievements->Achievements().size(); ++i)
    if (achievements->Achievements()[i].AchievementsTaskType == game::AchievementsTaskType::CustomersMainGoalTask)
      achievements->Data(static_cast<int>(i))->Progress = 10;
  // The progress is the same 10 as in the test above, so the lower level is what keeps the offer
  // away.
  OpenTheLobbyAfterTheFirstWin(6);
  ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
  EXPECT_EQ(Get<game::UserManager>()->Level(), 3) << "the level the achievements open at";
  // Waiting for the start popup gives the queue time to run, so the two checks below do not pass
  // just because they come too early.
  EXPECT_TRUE(FramesUntil([this] { return Logged("Open LevelStartPopup"); }, 600));
  EXPECT_FALSE(Windows()->IsOpen(game::WindowPopUp::AchievementNotification));
  EXPECT_FALSE(Logged("Open AchievementNotification"));
}

// The scene destroys the lists' rows before the lobby closes its windows.
TEST_F(LobbyFlow, TheGameQuitsCleanlyWithTheAchievementAndDailyTaskListsOpen) {
  ReachTheSecondStartLobby();
  // The second list is opened while the first is still open, so both hold rows when the game
  // quits.
  for (game::WindowPopUp list : {game::WindowPopUp::AchievementsPopUp, game::WindowPopUp::DailyAchievementsPopup}) {
    Windows()->Open(list);
    ASSERT_TRUE(WaitForWindow(list)) << engine::EnumName(list);
  }
  auto* achievements = dynamic_cast<game::AchievementsPopupMediator*>(
      Windows()->GetMediatorByWindowType(game::WindowPopUp::AchievementsPopUp));
  ASSERT_NE(achievements, nullptr);
  EXPECT_EQ(achievements->TaskViews().size(), 17u);
  Quit();  // under the address checker, a row let go after its destruction fails here
}

TEST_F(LobbyFlow, TheSecondStartShowsTheUsaMapAtTheFirstLevel) {
  ReachTheSecondStartLobby();
  EXPECT_EQ(Lobby()->OpenState(), game::LobbyOpenState::FirstOpen);
  EXPECT_EQ(Get<game::MapManager>()->CurrentMap(), game::MapType::USA);
  ASSERT_NE(engine::GameObject::Find("Lobby/Map/USA(Clone)"), nullptr);
  const auto points = Points();
  // The map has nine points, but a fresh profile shows only the first three: the current level,
  // the next one and the chest.
  ASSERT_EQ(points.size(), 9u);
  EXPECT_EQ(points[0]->Model()->MapPointType, game::MapPointType::Current);
  EXPECT_EQ(Number(points[0]), "1");
  EXPECT_TRUE(points[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(points[1]->Model()->MapPointType, game::MapPointType::Inactive);
  EXPECT_TRUE(points[1]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(points[2]->Model()->MapPointType, game::MapPointType::Chest);
  // The chest needs two keys and has none yet.
  EXPECT_EQ(Count(points[2]), "0 / 2");
  for (size_t i = 3; i < points.size(); ++i) EXPECT_FALSE(points[i]->GetGameObject()->ActiveSelf()) << i;
  auto* view = Get<game::MapManager>()->MapView.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Path()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->Path()->GetSpline().GetPointCount(), 3) << "the path runs through the three shown points";
  Frames(10);
  // The ten frames before this would also reveal a second report.
  EXPECT_EQ(ended, (std::vector<int>{0})) << "the queue reports once that it is idle";
  auto* gameView = Get<game::GameView>();
  ASSERT_NE(gameView, nullptr);
  EXPECT_EQ(gameView->TutorialHintLayer(), gameView->TutorialHintLobbyLayer()) << "hints go on the lobby's layer";
  EXPECT_NE(gameView->TutorialHintLayer(), nullptr);
  for (auto* point : points) EXPECT_FALSE(point->ChestHint()->GetGameObject()->ActiveSelf()) << "no chest is full";
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(LobbyFlow, AMapThatDoesNotLoadIsNamedAndTheLobbyOpensWithoutIt) {
  // The shipped data without the USA map's template.
  namespace fs = std::filesystem;
  const fs::path shipped(PD_TEST_DATA_DIR);
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path data = fs::temp_directory_path() / ("pd_lobby_nomap_" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left.
  fs::remove_all(data);
  fs::copy(shipped, data, fs::copy_options::recursive);
  // fs::remove returns false when there is no such file, so a moved or renamed template fails here
  // and the test does not go on with a complete map.
  ASSERT_TRUE(fs::remove(data / "Maps" / "USA.json"));
  // Has to come before the launch inside ReachTheSecondStartLobby, so that the game starts on the
  // copied data.
  engine::Paths::SetDataFolder(data.string());
  ReachTheSecondStartLobby();
  EXPECT_TRUE(Logged("The map Maps/USA did not load; the lobby opens without it"));
  EXPECT_EQ(engine::GameObject::Find("Lobby/Map/USA(Clone)"), nullptr);
  Frames(60);
  EXPECT_EQ(Get<game::InputManager>()->CountLocks(), 0) << "the player is not stuck behind the loading screen";
  EXPECT_EQ(ended, (std::vector<int>{0}));
  // The game is closed before its data folder is deleted.
  Quit();
  fs::remove_all(data);
}

TEST_F(LobbyFlow, ADragScrollsATapWhileGlidingOpensNothingAndAStillTapOpensTheLevelStart) {
  ReachTheSecondStartLobby();
  auto* view = Get<game::MapManager>()->MapView.Get();
  ASSERT_NE(view, nullptr);
  std::vector<bool> scrolling;
  auto record = [&scrolling](bool value) { scrolling.push_back(value); };
  game::Callback<bool> recorder = game::Callback<bool>::Keyed(this, "record", record);
  Get<game::MapManager>()->MAP_SCROLLING.Add(recorder);
  // Kept for two uses: to see which way the drag moved the map and to put it back before the last
  // tap.
  const float before = view->GetMapPosition();
  game::MapScrolling* scroller = view->Scrolling();
  ASSERT_NE(scroller, nullptr);
  // Sends the drag straight to the handler's event; a move of -120 in x must increase the map's
  // position.
  scroller->DragHandler->ON_MAP_DRAG.Invoke({-120.0f, 0.0f});
  Frames(3);
  EXPECT_GT(view->GetMapPosition(), before) << "the map follows the finger to the left";
  Clear();
  ASSERT_TRUE(Tap(kPointZero));
  EXPECT_FALSE(Logged("Open LevelStartPopup")) << "a tap while gliding opens nothing";
  // The last report turning false means that the glide has ended. The count below makes sure that
  // the stop is reported once.
  ASSERT_TRUE(FramesUntil([&scrolling] { return !scrolling.empty() && !scrolling.back(); }, 300));
  EXPECT_EQ(std::count(scrolling.begin(), scrolling.end(), false), 1);
  // The recorder writes to a local vector, so it is removed before the test ends.
  Get<game::MapManager>()->MAP_SCROLLING.Remove(recorder);
  // Brings the first point back to where it stood, so that the same tap can hit it with the map at
  // rest.
  view->SetMapPosition(before);
  Clear();
  ASSERT_TRUE(Tap(kPointZero));
  Frames(2);
  EXPECT_TRUE(Logged("Open LevelStartPopup"));
}

class ChestLobby : public WonLevelLobby {
 protected:
  static constexpr const char* kChest = "Lobby/Map/USA(Clone)/LevelDots/FastFood_3/PointTransform/Chest(Clone)";
  static constexpr const char* kGemsClose = "CanvasUI/WindowLayer/CollectReward(Clone)/CloseButton";
  // The first two main levels won (their keys fill chest 1), the player on
  // the second; the lobby opened again from the world map.
  void OpenTheLobbyBeforeAFullChest() {
    auto* user = Get<game::UserManager>();
    // Rows 0 to 5 cover the first two main levels, three rows each. Their two keys fill the chest,
    // which then shows "2 / 2".
    for (int row = 0; row < 6; ++row) user->AddCompletedSubLevel(row);
    user->SetLevelIndex(3);
    Get<game::GameStateManager>()->SwitchToState(std::make_shared<game::LobbyState>(game::LobbyOpenState::None));
    ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
    Frames(5);
  }
  game::InputManager* Input() const { return Get<game::InputManager>(); }
  // The world map opens the lobby again mid-sequence.
  void LeaveAndCheckTheLocks() {
    // Replaces the lobby while its sequence is still running, so the old one has to give back the
    // locks it holds.
    Get<game::GameStateManager>()->SwitchToState(std::make_shared<game::LobbyState>(game::LobbyOpenState::None));
    ASSERT_TRUE(FramesUntil([this] { return Lobby()->IsActionsAdded(); }, 240));
    Frames(3);  // the new lobby's loading screen gives its own lock back
    EXPECT_EQ(Input()->CountLocks(), 0);
    // Leaves time for tweens or queued steps of the old lobby to run on; a lock taken by one of
    // them would show in the second check.
    Frames(120);
    EXPECT_EQ(Input()->CountLocks(), 0) << "nothing of the old sequence locks them later";
  }
  // A click on the chest's body, as the input service delivers it.
  void ClickTheChest() {
    engine::GameObject* chest = engine::GameObject::Find(kChest);
    ASSERT_NE(chest, nullptr);
    // Goes through the input manager with the chest's own position, so the click passes the same
    // handling as a player's touch.
    Input()->EmulateClick(chest->GetTransform()->Position());
  }
};

TEST_F(ChestLobby, AClickOnAFullChestOpensItAndQueuesTheNewCurrentLevel) {
  ReachTheSecondStartLobby();
  OpenTheLobbyBeforeAFullChest();
  auto points = Points();
  ASSERT_EQ(points[2]->Model()->MapPointType, game::MapPointType::Chest);
  EXPECT_EQ(Count(points[2]), "2 / 2");
  game::CircleChestHintView* hint = points[2]->ChestHint();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->GetGameObject()->ActiveSelf()) << "a hand points at the full chest";
  const int gems = Get<game::StorageManager>()->Gems();
  // Row 6 is the chest's row. The reward is read from the config, so the test still holds when the
  // game's data changes.
  const int reward = Get<game::GameConfig>()->Levels()[6].CountGemsUnlocksChest;
  std::vector<bool> lastInGroup;
  auto onChest = [&lastInGroup](int, int, bool last) { lastInGroup.push_back(last); };
  game::Callback<int, int, bool> recorder = game::Callback<int, int, bool>::Keyed(this, "chest", onChest);
  Get<game::MapManager>()->OPEN_CHEST.Add(recorder);
  Clear();
  ClickTheChest();
  // The player moves to row 6 with the click itself, before the chest has burst or the gems are
  // shown.
  EXPECT_EQ(Get<game::UserManager>()->GetLevelIndex(), 6);
  EXPECT_EQ(lastInGroup, (std::vector<bool>{false})) << "chest 1 is not the last that the first restaurant's keys fill";
  EXPECT_FALSE(hint->GetGameObject()->ActiveSelf()) << "the hand goes with the click";
  // The chest bursts and drops, then the gems show; the player collects them.
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(game::WindowPopUp::RewardsCollectPopup); }, 400));
  EXPECT_EQ(Get<game::StorageManager>()->TransactionItems().size(), 1u) << "the gems are journalled while shown";
  // The window counts as open before its close button exists, so the button is waited for
  // separately.
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find(kGemsClose) != nullptr; }, 240));
  ASSERT_TRUE(Tap(kGemsClose));
  ASSERT_TRUE(FramesUntil([this] { return Logged("Open LevelStartPopup"); }, 600));
  EXPECT_EQ(Get<game::StorageManager>()->Gems(), gems + reward);
  EXPECT_TRUE(Get<game::StorageManager>()->TransactionItems().empty());
  EXPECT_EQ(Input()->CountLocks(), 0) << "the sequence gave its locks back";
  // Opening the chest rebuilds the map, which makes the views fetched before the click unusable.
  points = Points();
  EXPECT_EQ(points[2]->Model()->MapPointType, game::MapPointType::Current) << "the map was rebuilt";
  EXPECT_TRUE(points[2]->GetGameObject()->ActiveSelf());
  // The chest's point has become the current level and must stand at full size after the rebuild.
  EXPECT_EQ(points[2]->GetTransform()->LocalScale(), engine::Vector3::One());
  Get<game::MapManager>()->OPEN_CHEST.Remove(recorder);
}

TEST_F(ChestLobby, ALobbyLeftWhileTheChestBurstsLeavesTouchesUnlocked) {
  ReachTheSecondStartLobby();
  OpenTheLobbyBeforeAFullChest();
  ClickTheChest();
  EXPECT_TRUE(Lobby()->Lobby()->IsProcessStartActions());
  // The lock is there without a single frame in between, so leaving right now is the earliest
  // moment at which it has to be given back.
  EXPECT_GT(Input()->CountLocks(), 0) << "the chest's drop locks them from the click";
  LeaveAndCheckTheLocks();
}

TEST_F(ChestLobby, ALobbyLeftAfterTheSequenceLockedTheTouchesLeavesThemUnlocked) {
  ReachTheSecondStartLobby();
  OpenTheLobbyBeforeAFullChest();
  ClickTheChest();
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(game::WindowPopUp::RewardsCollectPopup); }, 400));
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find(kGemsClose) != nullptr; }, 240));
  ASSERT_TRUE(Tap(kGemsClose));
  // Waits for the sequence's own lock, taken after the gems are collected, so this test leaves at
  // a later stage than the one above.
  ASSERT_TRUE(FramesUntil([this] { return Logged("Lock touches LockUIAction"); }, 240));
  EXPECT_GT(Input()->CountLocks(), 0);
  EXPECT_TRUE(Lobby()->Lobby()->IsProcessStartActions()) << "the map is on its way to the new level";
  LeaveAndCheckTheLocks();
}

// The lobby queue with the game's own popups and flights.
class LobbySequence : public LobbyFlow {
 protected:
  static constexpr const char* kGiftClose = "CanvasUI/WindowLayer/CollectReward(Clone)/CloseButton";
  // Adds to the current lobby's queue, so the lobby has to be open already.
  void Queue(std::shared_ptr<game::ActionBase> action) { Lobby()->Lobby()->AddAction(std::move(action)); }
  game::StorageManager* Store() const { return Get<game::StorageManager>(); }
  game::InputManager* Input() const { return Get<game::InputManager>(); }
  std::string Slot(game::DataType type) {
    const auto& slots = Get<game::DataManager>()->CurrentUser().Datas;
    const auto index = static_cast<size_t>(type);
    return index < slots.size() ? slots[index].value_or(std::string()) : std::string();
  }
};

TEST_F(LobbySequence, APopupSendingThePlayerToTheMapDropsTheRestOfTheQueue) {
  ReachTheSecondStartLobby();
  // Three equal popups: the first opens and the other two wait behind it, which gives the clearing
  // below something to drop.
  Queue(std::make_shared<game::OpenWindowInSequenceAction>(game::WindowPopUp::ExitPopup));
  Queue(std::make_shared<game::OpenWindowInSequenceAction>(game::WindowPopUp::ExitPopup));
  Queue(std::make_shared<game::OpenWindowInSequenceAction>(game::WindowPopUp::ExitPopup));
  ASSERT_TRUE(WaitForWindow(game::WindowPopUp::ExitPopup));
  // Forgets the line of the first popup's opening, so any later "Open ExitPopup" would come from
  // the queue.
  Clear();
  Get<game::MapManager>()->FireShowChestOnMap(0, false, false, true);
  EXPECT_EQ(Count("Clear sequence"), 1);
  EXPECT_FALSE(Lobby()->Lobby()->IsProcessStartActions()) << "the popups queued after it went";
  // Closing the open popup is what would let a waiting one follow, so the 60 frames after it show
  // that none was left.
  Get<game::WindowManager>()->CloseAll();
  Frames(60);
  EXPECT_EQ(Count("Open ExitPopup"), 0) << "no queued popup opens later";
}

TEST_F(LobbySequence, CoinsOfAnotherCountryGiftedOnTheUsaMapAreGrantedOnceAsUsaCoins) {
  ReachTheSecondStartLobby();
  const int usa = Store()->GetCoins(game::EntityType::CoinsUSA);
  const int france = Store()->GetCoins(game::EntityType::CoinsFrance);
  // Building the action already writes the gift to the journal, with the French coins changed to
  // USA coins; the player still has to collect it.
  Queue(Store()->ShowEntitiesAction({std::make_shared<game::Entity>(game::EntityType::CoinsFrance, 50)}));
  ASSERT_EQ(Store()->TransactionItems().size(), 1u) << "journalled while shown";
  EXPECT_EQ(Store()->TransactionItems()[0]->Id, game::EntityType::CoinsUSA);
  ASSERT_TRUE(FramesUntil([this] { return Windows()->IsOpen(game::WindowPopUp::RewardsCollectPopup); }, 120));
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find(kGiftClose) != nullptr; }, 240));
  ASSERT_TRUE(Tap(kGiftClose));
  ASSERT_TRUE(FramesUntil([this] { return !Lobby()->Lobby()->IsProcessStartActions(); }, 300));
  EXPECT_EQ(Store()->GetCoins(game::EntityType::CoinsUSA), usa + 50);
  EXPECT_EQ(Store()->GetCoins(game::EntityType::CoinsFrance), france);
  // The saved journal is an empty list again, so a later start has nothing to pay a second time.
  EXPECT_EQ(Slot(game::DataType::Transactions), "[]");
  EXPECT_EQ(Input()->CountLocks(), 0);
  Frames(60);
  EXPECT_EQ(Store()->GetCoins(game::EntityType::CoinsUSA), usa + 50) << "granted once";
}

TEST_F(LobbySequence, ANegativeFlightEntryIsSkippedAndTheRestIsGrantedAndTheQueueMovesOn) {
  ReachTheSecondStartLobby();
  const int gems = Store()->Gems();
  Clear();
  Queue(std::make_shared<game::FlyGiftsAction>(
      game::FlyGiftsAction::EntityList{std::make_shared<game::Entity>(game::EntityType::Gems, -5),
                                       std::make_shared<game::Entity>(game::EntityType::Gems, 3)},
      true));
  Queue(std::make_shared<game::OpenWindowInSequenceAction>(game::WindowPopUp::ExitPopup));
  // The gems are granted as soon as the action is queued, before any frame. The result is +3 and
  // not -2, because the entry of -5 is left out.
  EXPECT_EQ(Store()->Gems(), gems + 3);
  EXPECT_TRUE(Logged("[Core]</b>: A reward flight skipped -5 ")) << "on a channel every build prints";
  // The gems fly to the bank first.
  ASSERT_TRUE(FramesUntil([this] { return Get<game::WindowManager>()->IsOpen(game::WindowPopUp::ExitPopup); }, 400))
      << "the queue moved on";
  Frames(40);
  Get<game::WindowManager>()->CloseAll();
  // With the popup closed the queue runs empty, which shows that the skipped entry did not hold it
  // up.
  ASSERT_TRUE(FramesUntil([this] { return !Lobby()->Lobby()->IsProcessStartActions(); }, 120));
  EXPECT_EQ(Input()->CountLocks(), 0);
}

}  // namespace
