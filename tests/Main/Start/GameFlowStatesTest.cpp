// The states that close the flow: initialisation (the manager loop and its
// order, a failing manager, the way on), the interstitial, and the error
// state's offline switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Manager.h"
#include "Main/Lobby/LobbyOpenState.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/Start/StartFixture.h"
#include "Main/States/GameAuthorizationState.h"
#include "Main/States/GameEmptyState.h"
#include "Main/States/GameInitializeState.h"
#include "Main/States/GameInterstitialState.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/LobbyState.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupMediator.h"
#include "Main/UI/TextOverride.h"
#include "engine/Analytics/AnalyticsService.h"
#include "engine/Consent/ConsentScript.h"
#include "engine/Core/Files.h"
#include "engine/Core/TypeNames.h"
#include "engine/Input/Input.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/ScriptedInputSource.h"

namespace {

// A tutorial-like plug-in manager: does not mark itself, so it is
// initialised again with the configuration.
class UnmarkedPlugIn : public game::Manager {
 public:
  // A call without a configuration is not counted, so the number tells how often the manager was
  // initialised in earnest.
  void Initialize(const game::GameConfig* config) override {
    if (config != nullptr) ++withConfig;
  }
  void Dispose() override {}
  int withConfig = 0;
};

class FailingPlugIn : public game::Manager {
 public:
  // Throws only when it is given a configuration, so a call without one passes and the failure
  // falls into the initialisation state's loop.
  void Initialize(const game::GameConfig* config) override {
    if (config != nullptr) throw std::runtime_error("the sheet has no rows");
  }
  void Dispose() override {}
};

class FlowStates : public starttest::StartFixture {
 protected:
  // The list of plug-in managers is static and would carry this test's additions into the next
  // start. They are removed by identity after the base fixture has shut the game down, and other
  // entries stay.
  void TearDown() override {
    StartFixture::TearDown();
    auto& managers = game::GameStartBehaviour::InitializedManagers();
    for (const auto& added : _added)
      managers.erase(std::remove(managers.begin(), managers.end(), added), managers.end());
  }
  // Has to be called before the launch for the start to pick the manager up. The second reference
  // lets the tear-down find it again.
  void AddPlugIn(std::shared_ptr<game::Manager> manager) {
    game::GameStartBehaviour::InitializedManagers().push_back(manager);
    _added.push_back(std::move(manager));
  }
  // Paths for Tap, from the canvas down. The window's root has the name of its instance, hence the
  // (Clone).
  static constexpr const char* kOfflineClose = "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button";
  static constexpr const char* kCoverPlay = "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton";

  game::WindowManager* Windows() const { return Get<game::WindowManager>(); }
  // Frames until the window is open and done with its show; false when it
  // does not open.
  bool WaitForWindow(game::WindowPopUp window) {
    // The open window is waited for up to 120 frames, and then 40 more are run, about two thirds
    // of a second, so that the show animation does not swallow a tap that follows.
    if (!FramesUntil([this, window] { return Windows()->IsOpen(window); }, 120)) return false;
    Frames(40);
    return true;
  }
  // Started (no hosts: the update check fails), the offline popup closed with
  // a tap; authorization on the shipped configuration follows.
  void PassTheOfflinePopup() {
    // ASSERT leaves the helper it stands in and not the test that called it. The failure is
    // recorded, but the caller goes on.
    ASSERT_TRUE(WaitForWindow(game::WindowPopUp::OfflineModePopup));
    ASSERT_TRUE(Tap(kOfflineClose));
    // The tap does not change the state at once; the popup has to close first, so the wait is for
    // any state but the error state.
    ASSERT_TRUE(FramesUntil([this] { return StateName() != "GameErrorState"; }, 60));
  }
  // A first start to the moment initialisation begins (the cover closes at once).
  void ReachInitialisation() {
    Launch();
    Frame();
    PassTheOfflinePopup();
    // The wait ends on the first frame in which the state has this name. Its manager loop has not
    // run yet, and the tests of the order rely on that.
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "GameInitializeState"; }, 60));
  }
  // Names the managers that are not marked as initialised, in the order in which the context lists
  // its links. A manager installed under several keys appears once per key.
  std::vector<std::string> UninitialisedManagers() const {
    std::vector<game::Manager*> managers;
    Context().FillLinks(managers);
    std::vector<std::string> names;
    for (game::Manager* manager : managers) {
      if (!manager->IsInitialized()) names.push_back(engine::TypeNames::SimpleOfObject(*manager));
    }
    return names;
  }

 private:
  std::vector<std::shared_ptr<game::Manager>> _added;
};

TEST_F(FlowStates, AuthorizationStartsItsServicesOnTheShippedConfiguration) {
  ReachInitialisation();
  // The error state belongs to the normal path here: without hosts the update check fails, and
  // closing the offline popup leads on to authorization.
  EXPECT_EQ(StateChanges(),
            (std::vector<std::string>{"GameAgreementState", "GameUpdateState", "GameErrorState",
                                      "GameAuthorizationState", "GameInitializeState"}));
  // Offline and loaded together show that the configuration came from the shipped files.
  EXPECT_TRUE(Get<game::OfflineModeManager>()->IsOffline());
  EXPECT_TRUE(Get<game::GameConfig>()->IsLoaded());
  EXPECT_TRUE(Get<game::PerformanceManager>()->IsInitialized());
  EXPECT_FALSE(Logged("AuthorizationAnalyticModule is not built yet"));
  EXPECT_TRUE(Logged("<b>[Window]</b>: Open CoverWindow"));
  EXPECT_FALSE(Get<game::LoadingManager>()->IsFirstLoading()) << "the cover closed";
}

TEST_F(FlowStates, TheTermsDialogLinksTheConfiguredPagesAndGivesTheAdsConsent) {
  // The dialog is left unanswered. It is therefore the closing cover that takes it down, and its
  // texts can still be read afterwards.
  engine::NativeDialog::SetAnswerAtOnce(false);
  ReachInitialisation();
  // A first session: the game's own terms dialog (the consent service showed
  // no form), taken down again as the cover closes at once.
  EXPECT_EQ(engine::NativeDialog::ShownCount(), 1);
  EXPECT_EQ(engine::NativeDialog::Title(), "Welcome to Pantrydash");
  EXPECT_EQ(engine::NativeDialog::Message(),
            "Please read our <u><a href='https://pantrydash.example/terms'>Terms of Use</a></u> and "
            "<u><a href='https://pantrydash.example/privacy'>Privacy Policy</a></u>.");
  EXPECT_EQ(engine::NativeDialog::CloseLabel(), "Continue");
  EXPECT_EQ(engine::NativeDialog::DecideLabel(), "");
  EXPECT_EQ(engine::NativeDialog::CancelLabel(), "");
  EXPECT_FALSE(engine::NativeDialog::IsShowing());
  // The consent is set although nobody pressed the button.
  EXPECT_EQ(engine::AdsSdk::HasUserConsent(), true);
}

TEST_F(FlowStates, ALaterSessionOrAShownConsentFormShowsNoTermsDialog) {
  ReachInitialisation();
  // The first session is played through to its level before the restart, so the second start finds
  // a profile that has already been used.
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 120));
  Restart();
  PassTheOfflinePopup();
  ASSERT_TRUE(WaitForWindow(game::WindowPopUp::CoverWindow));
  // The count runs on over the restart, so 1 means that the second start added none.
  EXPECT_EQ(engine::NativeDialog::ShownCount(), 1) << "only the first session's";

  engine::ConsentScript script;
  script.formAvailable = true;
  engine::ConsentInformation::SetScript(script);
  // The game is ended before its user folder is deleted, so no running game holds that data.
  // Without the folder the next start is a first session again; otherwise the missing dialog could
  // be put down to a later session.
  Quit();
  std::filesystem::remove_all(Folder() / "DataManager_User");
  // Sets the count of shown dialogs back, so that the 0 below speaks for this start alone.
  engine::NativeDialog::Reset();
  ReachInitialisation();
  EXPECT_EQ(engine::NativeDialog::ShownCount(), 0) << "a consent form was shown";
}

TEST_F(FlowStates, AnAdsServiceThatRefusesTheConsentIsLoggedAndTheFlowGoesOn) {
  // Set before the launch, because the agreement state at the very start already passes the
  // consent on. That initialisation is reached at all shows that neither refusal stops the flow.
  engine::AdsSdk::SetConsentFailure("the ads service is not ready");
  ReachInitialisation();
  EXPECT_TRUE(Logged("<b>[Ads]</b>: the ads service is not ready")) << "the agreement state's warning";
  // Counted by the bare message, without the prefix, so the second report is found however its
  // line begins.
  EXPECT_GE(Count("the ads service is not ready"), 2) << "and the terms dialog's";
  EXPECT_FALSE(engine::NativeDialog::IsShowing());
}

TEST_F(FlowStates, AuthorizationWarmsTheCurrencyAndBadgeSprites) {
  ReachInitialisation();
  auto* sprites = Get<game::SpriteManager>();
  // The count grows with each name asked for the first time and stays when a name is asked for
  // again. Comparing it before and after therefore tells whether authorization has already
  // requested these sprites.
  const size_t count = sprites->Count();
  for (const char* name : {"Currency/Key", "Currency/Gems", "Currency/CoinsFrance", "Currency/CoinsItaly",
                           "Currency/CoinsUSA", "Jar/Badge/1", "Jar/Badge/2"}) {
    sprites->GetSprite(name);
  }
  EXPECT_EQ(sprites->Count(), count) << "all seven were asked for already";
  // The counter-check: an unknown name does raise the count, so the equality above is not just a
  // number that never changes.
  sprites->GetSprite("Jar/Badge/3");
  EXPECT_EQ(sprites->Count(), count + 1) << "the third badge is not preloaded";
}

TEST_F(FlowStates, InitialisationWalksTheUninitialisedManagersInInstallOrder) {
  auto tutorial = std::make_shared<UnmarkedPlugIn>();
  // Added before the launch, which places it after the built-in managers but ahead of
  // PurchaseDealBoostersManager, as the end of the list shows.
  AddPlugIn(tutorial);
  ReachInitialisation();
  // The managers still waiting when the state begins. Those that authorization or the start have
  // initialised already, such as PerformanceManager, are absent. Moving a manager to another place
  // in the installation changes this list.
  const std::vector<std::string> golden = {"ShopManager",
                                           "ExtendedStorageManager",
                                           "MapManager",
                                           "HintManager",
                                           "UserManager",
                                           "BoosterManager",
                                           "SettingManager",
                                           "BadgeNotificationManager",
                                           "LivesManager",
                                           "FriendsManager",
                                           "AchievementsManager",
                                           "EventsManager",
                                           "PaymentManager",
                                           "RateUsManager",
                                           "CustomerManager",
                                           "DailyBonusManager",
                                           "DailyAchievementsManager",
                                           "AdsManager",
                                           "FlyItemsManager",
                                           "AppleTreeManager",
                                           "WelcomeBackGiftManager",
                                           "PurchaseDealManager",
                                           "LiveOpsManager",
                                           "GoogleLoginManager",
                                           "FacebookManager",
                                           "NotificationHintManager",
                                           "FacebookLoginRewardManager",
                                           "FacebookLikeUsManager",
                                           "OfflineModeManager",
                                           "SingularSDKManager",
                                           "NotificationManager",
                                           "DDAManager",
                                           "TournamentManager",
                                           "UnmarkedPlugIn",
                                           "PurchaseDealBoostersManager"};
  // The list the loop walks; an object under several keys counts at its first
  // (the others find it marked).
  std::vector<std::string> walked;
  for (const std::string& name : UninitialisedManagers()) {
    // Keeps the first appearance of a name and drops the later ones.
    if (std::find(walked.begin(), walked.end(), name) == walked.end()) walked.push_back(name);
  }
  // Compared before the next frame, since the loop then empties the list.
  EXPECT_EQ(walked, golden);

  // The loop runs one frame after the state began.
  EXPECT_FALSE(Logged("TournamentManager.Initialize is not built yet"));
  // A single frame initialises the whole list; the managers are not spread over several frames.
  Frame();
  // The payment service counts as initialised once its store has answered, a frame later.
  EXPECT_EQ(UninitialisedManagers(), std::vector<std::string>{"PaymentManager"});
  Frame();
  EXPECT_TRUE(UninitialisedManagers().empty());
  // The plug-in does not mark itself, yet it is gone from the list and was called once with the
  // configuration, so the loop does not come back to it.
  EXPECT_EQ(tutorial->withConfig, 1);
  // The stand-ins among them said so, in that order.
  std::vector<std::string> said;
  for (const std::string& line : Lines()) {
    const size_t at = line.find(".Initialize is not built yet");
    if (at == std::string::npos) continue;
    // Cuts the manager's name out of the line: it ends at the dot and begins after the last space
    // before it. For a line ending in "x TournamentManager.Initialize is not built yet" that gives
    // "TournamentManager". Without a space, npos + 1 wraps to 0 and the name starts with the line.
    const size_t from = line.rfind(' ', at) + 1;
    const std::string name = line.substr(from, at - from);
    // Lines from managers outside the expected list are left out, as they say nothing about the
    // loop's order.
    if (std::find(golden.begin(), golden.end(), name) != golden.end()) said.push_back(name);
  }
  std::vector<std::string> pendingInOrder;
  for (const std::string& name : golden) {
    // Takes the expected list and keeps the names that were logged. Comparing the result with
    // `said` checks the order without fixing which managers log, and a manager that logged twice
    // fails it too.
    if (std::find(said.begin(), said.end(), name) != said.end()) pendingInOrder.push_back(name);
  }
  EXPECT_EQ(said, pendingInOrder);
  // Without a least number the comparison above would also pass on an empty log.
  EXPECT_GE(said.size(), 5u);
  for (const char* built : {"EffectManager", "HintManager", "GoogleLoginManager", "FacebookManager",
                            "FacebookLoginRewardManager", "FacebookLikeUsManager", "DailyBonusManager",
                            "RateUsManager", "WelcomeBackGiftManager", "NotificationManager",
                            "NotificationHintManager"}) {
    EXPECT_EQ(std::find(said.begin(), said.end(), built), said.end()) << built;
  }
}

TEST_F(FlowStates, AFirstSessionGoesStraightIntoTheFirstLevelAndLaterOnesToTheLobby) {
  ReachInitialisation();
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 120));
  EXPECT_FALSE(Logged("InitializeAnalyticModule is not built yet"));
  // The play date event is written in the first session as well, with level 0.
  EXPECT_TRUE(Logged("day_0\nParams:\nParam: current_level Value: 0\n"));
  EXPECT_EQ(StateChanges().back(), "GamePlayState");

  // A second start on the same profile: the offline popup and the cover are
  // passed with taps, and the lobby opens as the first open.
  Restart();
  EXPECT_FALSE(Get<game::SessionManager>()->IsFirstSession());
  PassTheOfflinePopup();
  ASSERT_TRUE(WaitForWindow(game::WindowPopUp::CoverWindow));
  // In the first session the cover closes by itself. Here it stays open, and authorization does
  // not end before it is closed.
  EXPECT_EQ(StateName(), "GameAuthorizationState") << "the cover waits for the player";
  ASSERT_TRUE(Tap(kCoverPlay));
  // Closing the cover leads through initialisation to the lobby, so the wait covers several
  // states.
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState"; }, 120));
  EXPECT_EQ(dynamic_cast<game::LobbyState*>(State())->OpenState(), game::LobbyOpenState::FirstOpen);
}

// The events file's names, in order; "day_0" with its level.
std::vector<std::string> EventsFileNames() {
  std::vector<std::string> names;
  std::istringstream text(engine::Files::ReadText(engine::AnalyticsService::FilePath()).value_or(""));
  for (std::string line; std::getline(text, line);) {
    const auto event = nlohmann::json::parse(line);
    std::string name = event["name"].get<std::string>();
    // The level is the first parameter, so a play date at level 0 becomes "day_0@0" and can be
    // counted together with its value.
    if (name == "day_0") name += "@" + event["params"][0]["text"].get<std::string>();
    names.push_back(name);
  }
  return names;
}
long Occurrences(const std::vector<std::string>& names, const std::string& name) {
  return std::count(names.begin(), names.end(), name);
}
// For names that end in a number: no session event at all is a stronger check than the absence of
// one certain number.
long Prefixed(const std::vector<std::string>& names, const std::string& prefix) {
  return std::count_if(names.begin(), names.end(),
                       [&](const std::string& n) { return n.starts_with(prefix); });
}

TEST_F(FlowStates, EachStartWritesItsPlayDateAndSessionAndOneAnalyticsModuleHearsAtATime) {
  ReachInitialisation();
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 120));
  std::vector<std::string> names = EventsFileNames();
  EXPECT_EQ(Occurrences(names, "day_0@0"), 1);
  // The first session writes no session event; the numbering in the file begins with 2.
  EXPECT_EQ(Prefixed(names, "session_nr_"), 0);

  Restart();
  PassTheOfflinePopup();
  ASSERT_TRUE(WaitForWindow(game::WindowPopUp::CoverWindow));
  ASSERT_TRUE(Tap(kCoverPlay));
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState"; }, 120));
  names = EventsFileNames();
  // The file is kept over the restart, so the second start's play date stands beside the first
  // one's.
  EXPECT_EQ(Occurrences(names, "day_0@0"), 2);
  EXPECT_EQ(Occurrences(names, "session_nr_2"), 1);
  // In the lobby only the lobby's module hears a purchase or an ad.
  game::PaymentResult result;
  result.PackId = game::PackId::Gems100;
  result.Value = 0.99f;
  // The event is raised by hand, so no store or ad is involved. If the module of an earlier state
  // were still listening, the purchase would be written twice.
  Get<game::PaymentManager>()->PAYMENT_SUCCEEDED.Invoke(result);
  Get<game::AdsManager>()->REWARDED_ADS_WATCHED.Invoke("level_failed");
  // The names are a copy of the file's content at the time of reading, so it has to be read again
  // after the events.
  names = EventsFileNames();
  EXPECT_EQ(Occurrences(names, "purchase_completed"), 1);
  EXPECT_EQ(Occurrences(names, "rewarded_ad_watched"), 1);
}

TEST_F(FlowStates, TheCoverAlsoClosesFromItsScreenWideButtonButNotFromTheBackKey) {
  ReachInitialisation();
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 120));
  Restart();
  PassTheOfflinePopup();
  ASSERT_TRUE(WaitForWindow(game::WindowPopUp::CoverWindow));
  // The key is pressed through the scripted source that the fixture's game reads. The cast also
  // checks that this source is the one in use.
  auto* script = dynamic_cast<engine::ScriptedInputSource*>(&engine::Input::Source());
  ASSERT_NE(script, nullptr);
  script->KeyPress(engine::KeyCode::Escape);
  // Half a second is left for a reaction, so the unchanged state is not just a reaction that is
  // still to come.
  Frames(30);
  EXPECT_EQ(StateName(), "GameAuthorizationState") << "the cover has no close button";
  // This button lies directly under the window's root, beside Content, and is a different object
  // from the play button the other tests tap.
  ASSERT_TRUE(Tap("CanvasUI/WindowLayer/Cover(Clone)/BtnPlay"));
  EXPECT_TRUE(FramesUntil([this] { return StateName() == "LobbyState"; }, 120));
}

TEST_F(FlowStates, ASecondVisitOfInitialisationInitialisesNoManagerAgain) {
  ReachInitialisation();
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 120));
  // The first visit's lines are emptied from the log. What is found below can then only come from
  // the second visit.
  Clear();
  // Switches directly from the level, without authorization before it, and the state still finds
  // its way on to the level.
  Get<game::GameStateManager>()->SwitchToState<game::GameInitializeState>();
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 120));
  EXPECT_FALSE(Logged("MapManager.Initialize is not built yet"));
  EXPECT_FALSE(Logged("PurchaseDealBoostersManager.Initialize is not built yet"));
}

TEST_F(FlowStates, AManagerThatFailsToInitialiseIsNamedInTheLog) {
  // The plug-in's place is the last but one, so exactly one manager comes after it.
  AddPlugIn(std::make_shared<FailingPlugIn>());
  ReachInitialisation();
  // A second is far longer than the loop needs, so staying in the state means that the way on is
  // not taken.
  Frames(60);
  EXPECT_EQ(StateName(), "GameInitializeState") << "the routine ends there";
  // The line carries both the type of the manager and the text of the exception.
  EXPECT_TRUE(
      Logged("<b>[Core]</b>: The start stops here: FailingPlugIn.Initialize failed: the sheet has no rows"));
  // The managers before the failing one are done, and the one after it was not reached. The
  // plug-in is not in the list: it counts as initialised although it threw.
  EXPECT_EQ(UninitialisedManagers(), (std::vector<std::string>{"PurchaseDealBoostersManager"}));
}

// An ad service whose interstitial is always allowed and ready; the ad
// reports only when the test says so.
class ScriptedAds : public game::AdsManager {
 public:
  bool IsAdsAvailable(const std::string&) override { return true; }
  bool IsVideoAvailable(const std::string&) override { return true; }
  // Only records the request. The state then waits until a test raises INTERSTITAL_ADS_WATCHED or
  // its time runs out.
  void TryToShowIntersititial(const std::string& name) override { shown.push_back(name); }
  // Records the placement whose cap would be used, so a test can tell a watched ad from one that
  // was given up.
  void SetCap(const std::string& name) override { caps.push_back(name); }
  std::vector<std::string> shown;
  std::vector<std::string> caps;
};

class Interstitial : public FlowStates {
 protected:
  // Enters the interstitial state with an empty state to follow. The listener is added after the
  // launch, so the changes of the start are not recorded, and `next` is kept to compare the
  // current state by address.
  void Enter() {
    announced.clear();
    Get<game::GameStateManager>()->CHANGE_STATE.Add(game::Callback<game::GameState*>::Keyed(
        this, "announced",
        [this](game::GameState* s) { announced.push_back(engine::TypeNames::SimpleOfObject(*s)); }));
    next = std::make_shared<game::GameEmptyState>();
    Get<game::GameStateManager>()->SwitchToState(std::make_shared<game::GameInterstitialState>(next));
  }
  std::shared_ptr<game::GameEmptyState> next;
  std::vector<std::string> announced;
};

TEST_F(Interstitial, WithoutAnAdItGoesOnInsideItsInitialise) {
  Launch();
  Frame();
  Enter();
  // No frame runs between Enter and this check, so the whole passage took place within the switch.
  EXPECT_EQ(State(), next.get());
  // The state switches on while it is still being entered. The inner switch is announced, the
  // outer one is not, though the log does have the interstitial's line.
  EXPECT_EQ(announced, (std::vector<std::string>{"GameEmptyState"}));
  EXPECT_EQ(Count("Change state Game.States.GameInterstitialState"), 1);
  // The placement is not offered on the first day: no ad starts.
  EXPECT_FALSE(engine::AdsSdk::IsShowing());
  EXPECT_FALSE(Logged("Showing interstitial"));
}

TEST_F(Interstitial, AnAdThatNeverReportsIsLeftAfterThirtySecondsOfGameClock) {
  Launch();
  Frame();
  auto ads = std::make_shared<ScriptedAds>();
  // Takes the place of the installed ads manager. It has to be there before Enter, because the
  // state asks for the ad as soon as it begins.
  Context().InstallByType<game::AdsManager>(ads);
  Enter();
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"interstitial"}));
  // 29 × 60 frames are 29 seconds, one short of the limit. The next 120 frames end at 31 seconds,
  // so the change is pinned to the limit within a second on either side.
  Frames(29 * 60);
  EXPECT_EQ(StateName(), "GameInterstitialState");
  Frames(2 * 60);
  EXPECT_EQ(State(), next.get());
  EXPECT_TRUE(ads->caps.empty()) << "nothing was watched";
}

TEST_F(Interstitial, AWatchedAdGoesOnAtOnceAndCountsAgainstTheCaps) {
  Launch();
  Frame();
  auto ads = std::make_shared<ScriptedAds>();
  Context().InstallByType<game::AdsManager>(ads);
  Enter();
  // One second passes, well inside the time limit, so the change below is due to the event and not
  // to the clock.
  Frames(60);
  // The event carries the name of the placement, and the state compares it with its own before it
  // reacts.
  ads->INTERSTITAL_ADS_WATCHED.Invoke("rewarded");
  EXPECT_EQ(StateName(), "GameInterstitialState") << "another placement";
  ads->INTERSTITAL_ADS_WATCHED.Invoke("interstitial");
  // Checked without a frame in between: the state changes inside the event call.
  EXPECT_EQ(State(), next.get());
  EXPECT_EQ(ads->caps, (std::vector<std::string>{"interstitial"}));
  // The same event once more. A listener left behind would count a second ad against the cap and
  // could switch the state again.
  ads->INTERSTITAL_ADS_WATCHED.Invoke("interstitial");
  EXPECT_EQ(ads->caps.size(), 1u) << "the state was left";
}

TEST_F(FlowStates, TheErrorStateOpensTheOfflinePopupOnceTheFontsAreReadyAndRetriesOnItsClose) {
  Launch();
  Frame();
  ASSERT_EQ(StateName(), "GameErrorState");
  EXPECT_TRUE(Get<game::OfflineModeManager>()->IsOfflineFlagSet());
  // The offline switch has loaded the shipped configuration by now, before the popup opens, and
  // the popup's texts need it.
  EXPECT_TRUE(Get<game::GameConfig>()->IsLoaded());
  int framesWithoutFonts = 0;
  // Walks frame by frame to the opening. As long as the popup is closed the localization must not
  // be ready, so opening late fails here, and the limit of 60 catches fonts that never come.
  while (!Windows()->IsOpen(game::WindowPopUp::OfflineModePopup)) {
    ASSERT_FALSE(Get<game::LocalizationManager>()->IsInitialized())
        << "the fonts were ready: it should be open";
    ++framesWithoutFonts;
    ASSERT_LT(framesWithoutFonts, 60);
    Frame();
  }
  // At least one frame must have been spent waiting; with fonts ready from the start the test
  // would prove nothing about the order.
  EXPECT_GE(framesWithoutFonts, 1) << "the popup waited for the fonts";
  EXPECT_TRUE(Get<game::LocalizationManager>()->IsInitialized());
  // The state looks for the fonts over several frames but opens the popup a single time.
  EXPECT_EQ(Count("<b>[Window]</b>: Open OfflineModePopup"), 1);
  // The start wording.
  auto* popup = dynamic_cast<game::OfflineModePopupMediator*>(
      Windows()->GetMediatorByWindowType(game::WindowPopUp::OfflineModePopup));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->View(), nullptr);
  EXPECT_EQ(popup->View()->TitleText()->GetText(), "No connection");
  EXPECT_NE(popup->View()->DescriptionText()->GetText().find("play offline"), std::string::npos);
  // The wait above ended on the frame of the opening, so the show needs its time before the button
  // is tapped.
  Frames(40);
  // This is the continue button; the other tests leave through the close button, and both lead to
  // authorization.
  ASSERT_TRUE(Tap("CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Buttons/Continue/BtnContinue"));
  ASSERT_TRUE(FramesUntil([this] { return StateName() != "GameErrorState"; }, 60));
  // Index 3 follows the agreement, the update and the error state.
  EXPECT_EQ(StateChanges()[3], "GameAuthorizationState") << "any window closing retries authorization";
}

}  // namespace
