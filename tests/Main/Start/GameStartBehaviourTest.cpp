// The composition root: the services and their keys in install order, the
// second keys, the timer's frame calls, the plug-in managers, pause and quit,
// the telemetry line, the reload, and the list of stand-ins still installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Callback.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Manager.h"
#include "Main/Core/PendingService.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AnalyticManager/ICurrentLevelProvider.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/FacebookManager/IPlayerNotifications.h"
#include "Main/Managers/FacebookManager/IWindowOpener.h"
#include "Main/Managers/BoosterManager/BoosterPresenter.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/DataManager/InputRecorderHook.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/LoadingManager/LoadingEvents.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/ISessionCountProvider.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/NotificationHintManager/NotificationHintManager.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "Main/Managers/PrefabManager/IBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/ISocialAvatarLoader.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SocialRewards/IRewardShower.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/StartFixture.h"
#include "Main/States/GameReloadState.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/TypeNames.h"
#include "engine/Device/Vibration.h"
#include "engine/Tween/Tweens.h"

namespace {

// A plug-in module's manager: counts its initialisations.
class PlugInManager : public game::Manager {
 public:
  // Counts the call and whether the config was null, then hands over to the base class. The base
  // call has to stay: nothing in this class marks the manager as initialised, yet a test below
  // expects IsInitialized to be true after the start.
  void Initialize(const game::GameConfig* config) override {
    ++initializations;
    if (config == nullptr) ++withoutConfig;
    game::Manager::Initialize(config);
  }
  // Leaves both counters as they are, so they run on across reloads: one start and three reloads
  // end at four initialisations.
  void Dispose() override {}
  int initializations = 0;
  int withoutConfig = 0;
};

// Keeps the pause flags in the order they arrive, so a test can compare the whole sequence and not
// just the last value.
class PauseRecorder : public game::InputRecorderHook {
 public:
  void TrackPauseEvent(bool isPaused) override { pauses.push_back(isPaused); }
  std::vector<bool> pauses;
};

// Runs the start object with one extra plug-in manager in its static list. SetUp only registers
// the plug-in; a test calls Start itself, which leaves it room to change the configuration or
// install a hook first.
class StartRoot : public starttest::StartFixture {
 protected:
  // The plug-in has to be in the list before a launch, because the start takes its plug-in
  // managers from there. A fresh object for each test starts its counters at zero.
  void SetUp() override {
    StartFixture::SetUp();
    plugIn = std::make_shared<PlugInManager>();
    game::GameStartBehaviour::InitializedManagers().push_back(plugIn);
  }
  // The base teardown runs first, while the plug-in is still registered. The list is static and
  // outlives the fixture, so without the erase this test's manager would still be there when the
  // next test starts. Matching by pointer leaves other entries alone.
  void TearDown() override {
    StartFixture::TearDown();
    auto& managers = game::GameStartBehaviour::InitializedManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), plugIn), managers.end());
  }
  // Launches and runs one frame. After that the services can be fetched and the change to the
  // agreement state is in the log.
  void Start() {
    Launch();
    Frame();
  }
  // Gives the context's keys as plain class names without their namespace, in the order the
  // context returns them, so that game::Timer reads as "Timer".
  std::vector<std::string> KeyNames() const {
    std::vector<std::string> names;
    for (std::type_index key : Context().Keys()) names.push_back(engine::TypeNames::Simple(key));
    return names;
  }

  // Shared with the static list, so the test can still read the counters after a reload.
  std::shared_ptr<PlugInManager> plugIn;
};

// Pins the full key list. A new service, a dropped key or a changed install order fails here, and
// the golden list must then be edited at the same position. PlugInManager appears in it only
// because SetUp registered one.
TEST_F(StartRoot, InstallsEveryServiceUnderItsKeysInTheFixedOrder) {
  Start();
  const std::vector<std::string> golden = {
      "Context",
      // The 56 services.
      "Injector", "DateTimeManager", "GameStateManager", "HudManager", "InputManager", "PrefabManager",
      "EffectManager", "TaskScheduler", "ActionManager", "SpriteManager", "AudioManager",
      "LocalizationManager", "WindowManager", "ImageOverrideSpinnerManager", "ShopManager",
      "ExtendedStorageManager", "MapManager", "HintManager", "UserManager", "BoosterManager",
      "SettingManager", "LoadingManager", "DataManager", "BadgeNotificationManager", "LivesManager",
      "FriendsManager", "AchievementsManager", "SessionManager", "PlayerProfileManager", "EventsManager",
      "PaymentManager", "RateUsManager", "CustomerManager", "DailyBonusManager", "UILinkManager",
      "DailyAchievementsManager", "AdsManager", "FlyItemsManager", "AppleTreeManager",
      "WelcomeBackGiftManager", "PurchaseDealManager", "GameConfig", "LiveOpsManager", "GoogleLoginManager",
      "FacebookManager", "NotificationHintManager", "FacebookLoginRewardManager", "FacebookLikeUsManager",
      "OfflineModeManager", "SingularSDKManager", "AnalyticManager", "NotificationManager",
      "RemoteConfigManager", "DDAManager", "PerformanceManager", "TournamentManager",
      // The store's base class, then the narrow views in the order of their services.
      "StorageManager", "IMultiTapInput", "IWindowInputState", "IUnlockedLevelProvider",
      "ICurrentCoinsProvider", "ICoinsConverter", "ICurrentLevelProvider", "IBoosterPresenter",
      "LoadingEvents", "ISessionCountProvider", "ISocialAccessToken", "INotificationPermission",
      // The cloud side, then the narrow views the sign-in and the social rewards use.
      "CloudClients", "IWindowOpener", "IPlayerNotifications", "IWindowEvents", "IRewardShower",
      "ILobbySteps",
      // The five loaders, each with its narrow key.
      "PrefabPathProvider", "AsyncResourceFromBundleLoader", "IAssetBundleLoader", "AsyncResourceLoader",
      "AsyncAvatarLoader", "ISocialAvatarLoader", "AsyncBotAvatarLoader", "IBotAvatarLoader",
      // The start object's components, its events, the timer, the plug-in managers.
      "GameView", "GameStartBehaviour", "EffectsView", "AppleAndIceCreamEffectsModuleView", "ApplicationEvents",
      "Timer", "PlugInManager",
      "PurchaseDealBoostersManager"};
  // Vector equality checks length, names and order together, so an extra key at the end fails as
  // well.
  EXPECT_EQ(KeyNames(), golden);
}

// Fetches the same object under two keys and compares the addresses. The cast to the narrow type
// comes first because a base class part can lie at a different address from the object itself. A
// dynamic_cast gives null when the service does not implement the view, which then differs from
// the installed pointer.
TEST_F(StartRoot, TheStoreAndTheNarrowKeysAreTheServicesThemselves) {
  Start();
  EXPECT_EQ(static_cast<game::StorageManager*>(Get<game::ExtendedStorageManager>()),
            Get<game::StorageManager>());
  EXPECT_EQ(dynamic_cast<game::ISessionCountProvider*>(Get<game::SessionManager>()),
            Get<game::ISessionCountProvider>());
  EXPECT_EQ(dynamic_cast<game::IWindowInputState*>(Get<game::WindowManager>()),
            Get<game::IWindowInputState>());
  EXPECT_EQ(dynamic_cast<game::ICurrentLevelProvider*>(Get<game::UserManager>()),
            Get<game::ICurrentLevelProvider>());
  EXPECT_EQ(dynamic_cast<game::ICurrentCoinsProvider*>(Get<game::MapManager>()),
            Get<game::ICurrentCoinsProvider>());
  EXPECT_EQ(dynamic_cast<game::ICoinsConverter*>(Get<game::MapManager>()), Get<game::ICoinsConverter>());
  EXPECT_EQ(static_cast<game::LoadingEvents*>(Get<game::LoadingManager>()), Get<game::LoadingEvents>());
  // The presenter is checked by its concrete class, not against a second key: the cast is null if
  // anything other than a BoosterPresenter is installed.
  EXPECT_NE(dynamic_cast<game::BoosterPresenter*>(Get<game::IBoosterPresenter>()), nullptr);
  EXPECT_EQ(static_cast<game::IAssetBundleLoader*>(Get<game::AsyncResourceFromBundleLoader>()),
            Get<game::IAssetBundleLoader>());
  EXPECT_EQ(static_cast<game::ISocialAvatarLoader*>(Get<game::AsyncAvatarLoader>()),
            Get<game::ISocialAvatarLoader>());
  EXPECT_EQ(static_cast<game::IBotAvatarLoader*>(Get<game::AsyncBotAvatarLoader>()),
            Get<game::IBotAvatarLoader>());
  // The start object itself serves as the source of the application events, so listeners added
  // through the key and through the start pointer reach the same events.
  EXPECT_EQ(dynamic_cast<game::ApplicationEvents*>(start), Get<game::ApplicationEvents>());
  EXPECT_EQ(static_cast<game::IWindowOpener*>(Get<game::WindowManager>()), Get<game::IWindowOpener>());
  EXPECT_EQ(static_cast<game::IPlayerNotifications*>(Get<game::NotificationHintManager>()),
            Get<game::IPlayerNotifications>());
  EXPECT_EQ(static_cast<game::IWindowEvents*>(Get<game::EventsManager>()), Get<game::IWindowEvents>());
  EXPECT_EQ(static_cast<game::IRewardShower*>(Get<game::StorageManager>()), Get<game::IRewardShower>());
  EXPECT_EQ(Get<game::GameStartBehaviour>(), start);
  // One object under two keys is initialised once.
  std::vector<game::Manager*> managers;
  // FillLinks lists an object once for each key it is installed under, so the store comes up four
  // times. Code that walks such a list must skip repeats itself.
  Context().FillLinks(managers);
  EXPECT_EQ(std::count(managers.begin(), managers.end(), Get<game::StorageManager>()), 4)
      << "the store under its class, its base class, IUnlockedLevelProvider and IRewardShower";
}

TEST_F(StartRoot, TheProfileIsMirroredOnlyWithADatabaseAndOneCloudSideOutlivesAReload) {
  // Must come before Start, since the choice between the file alone and a mirrored profile is made
  // from the current configuration during the launch.
  engine::AppConfig::SetCurrent(engine::AppConfig());  // no DatabaseUrl
  Start();
  EXPECT_EQ(Get<game::DataManager>()->Database(), nullptr) << "the file alone";
  game::CloudClients* cloud = Get<game::CloudClients>();
  EXPECT_FALSE(cloud->IsOn());
  // Ends the first run before the configuration is swapped; the second Start then builds its
  // services anew.
  Quit();

  engine::AppConfig config;
  // The checks below need a configured address, not an answer from it: they look at whether the
  // cloud side is on and a database object exists.
  config.Set(engine::AppConfig::kDatabaseUrl, "https://127.0.0.1:9");
  engine::AppConfig::SetCurrent(std::move(config));
  Start();
  // Fetched again, because the pointer from the first start belongs to a run that has ended.
  cloud = Get<game::CloudClients>();
  EXPECT_TRUE(cloud->IsOn());
  const game::DataManager* before = Get<game::DataManager>();
  EXPECT_NE(before->Database(), nullptr);
  // The reload's reads queue behind the writes of the profile service it replaced.
  Get<game::GameStateManager>()->SwitchToState<game::GameReloadState>();
  // The profile service is replaced by the reload, so the old pointer serves for comparison only
  // and must not be dereferenced from here on.
  ASSERT_NE(Get<game::DataManager>(), before);
  // The same address before and after the reload shows that the cloud side was carried over and
  // not rebuilt.
  EXPECT_EQ(Get<game::CloudClients>(), cloud);
  engine::AppConfig::ResetCurrent();
}

TEST_F(StartRoot, SetsTheAppUpAndInitialisesThePlugInsWithoutConfiguration) {
  Start();
  EXPECT_TRUE(engine::Application::KeepScreenOn());
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(engine::Application::VSyncCount(), 0);
  EXPECT_TRUE(engine::Application::RunInBackground());
  EXPECT_EQ(engine::Tweens::TweenCapacity(), 500);
  EXPECT_TRUE(engine::Vibration::IsInitialized());
  EXPECT_TRUE(Logged("[PerformanceTuning]</b>: Ok"));
  EXPECT_EQ(plugIn->initializations, 1);
  // With one initialisation in total, a count of one here means that this single call received a
  // null config.
  EXPECT_EQ(plugIn->withoutConfig, 1);
  EXPECT_TRUE(plugIn->IsInitialized());
  EXPECT_TRUE(Logged("Change state Game.States.GameAgreementState"));
}

TEST_F(StartRoot, TheTimerGetsTheFrameCallsAndIsNewAfterAReload) {
  Start();
  game::Timer* timer = Get<game::Timer>();
  EXPECT_EQ(timer, start->GetTimer());
  int ticks = 0, postTicks = 0;
  // The listeners are added after the first frame has run, so that frame is not counted. Both
  // lambdas refer to local variables and must not be called once the test body has ended.
  timer->TICK.Add(game::Callback<>::Keyed(this, "tick", [&ticks] { ++ticks; }));
  timer->POST_TICK.Add(game::Callback<>::Keyed(this, "post", [&postTicks] { ++postTicks; }));
  Frames(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(postTicks, 3);

  // The plug-in manager was initialised; the reload resets and initialises it again.
  Get<game::GameStateManager>()->SwitchToState<game::GameReloadState>();
  EXPECT_NE(Get<game::Timer>(), timer);
  EXPECT_EQ(Get<game::Timer>(), start->GetTimer());
  // One initialisation from the start and one from the reload.
  EXPECT_EQ(plugIn->initializations, 2);
  EXPECT_EQ(StateName(), "GameAgreementState") << "the new state machine starts at agreement";
  Frames(2);
  // Two more frames have run, but on the new timer. Had the listener moved over, the count would
  // be five.
  EXPECT_EQ(ticks, 3) << "the old timer's listeners are not carried over";
}

TEST_F(StartRoot, TheOldStateMachineAnnouncesNoStateAtAReload) {
  Start();
  std::vector<std::string> announced;
  // Added after Start, so the first change to the agreement state is not heard, and tied to the
  // old machine, which the reload replaces.
  Get<game::GameStateManager>()->CHANGE_STATE.Add(game::Callback<game::GameState*>::Keyed(
      this, "old",
      [&announced](game::GameState* s) { announced.push_back(engine::TypeNames::SimpleOfObject(*s)); }));
  Get<game::GameStateManager>()->SwitchToState<game::GameReloadState>();
  EXPECT_TRUE(announced.empty());
  // The switch to the reload state is still logged once, although the old machine raises no event
  // for it.
  EXPECT_EQ(Count("Change state Game.States.GameReloadState"), 1);
}

TEST_F(StartRoot, ThreeReloadsRebuildEverythingWithoutLeaks) {
  Start();
  for (int i = 0; i < 3; ++i) {
    game::Context* before = &Context();
    Get<game::GameStateManager>()->SwitchToState<game::GameReloadState>();
    EXPECT_NE(&Context(), before);
    // Three frames are enough to get from the agreement state to the error state when no host
    // answers.
    Frames(3);
    EXPECT_EQ(StateName(), "GameErrorState") << "no hosts: the update check fails again";
  }
  // One from the start and one from each of the three reloads.
  EXPECT_EQ(Count("Change state Game.States.GameAgreementState"), 4);
  EXPECT_EQ(plugIn->initializations, 4);
}

TEST_F(StartRoot, PauseAndResumeAreLoggedRecordedAndAnnounced) {
  auto recorder = std::make_shared<PauseRecorder>();
  // Installed before Start so that the hook is in place when the services are built.
  game::InputRecorderHook::Install(recorder);
  Start();
  std::vector<bool> heard;
  int quits = 0;
  start->APPLICATION_PAUSED.Add(
      game::Callback<bool>::Keyed(this, "pause", [&heard](bool p) { heard.push_back(p); }));
  start->APPLICATION_QUITED.Add(game::Callback<>::Keyed(this, "quit", [&quits] { ++quits; }));
  // No frame runs between the two calls or before the checks, so the log line, the event and the
  // recorder must all be served within SetPaused itself.
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_TRUE(Logged("<b>[Debug]</b>: APPLICATION_PAUSED True"));
  EXPECT_TRUE(Logged("<b>[Debug]</b>: APPLICATION_PAUSED False"));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
  engine::Application::NotifyQuit();
  EXPECT_EQ(quits, 1);
}

TEST_F(StartRoot, ATelemetryUploadIsLoggedWithItsRequestName) {
  Start();
  start->Tuner()->UploadTelemetry("frames-12");
  EXPECT_TRUE(Logged("<b>[PerformanceTuning]</b>: Telemetry uploaded with request name: frames-12"));
  Get<game::GameStateManager>()->SwitchToState<game::GameReloadState>();
  // Empties the log so that the line for frames-12 cannot count towards the check below.
  Clear();
  // The tuner is fetched from the start object again after the reload. A listener left over from
  // before would log the upload a second time and make the count two.
  start->Tuner()->UploadTelemetry("frames-13");
  EXPECT_EQ(Count("Telemetry uploaded with request name: "), 1) << "the old tuner's listener was removed";
}

TEST_F(StartRoot, ListsTheServicesThatAreStillStandIns) {
  Start();
  // Each stand-in once, though some are installed under a narrow key too.
  std::vector<std::string> pending;
  std::vector<game::PendingService*> services;
  // Collects the installed objects that are a PendingService, again with one entry per key.
  Context().FillLinks(services);
  for (game::PendingService* service : services) {
    const std::string name = service->PendingName();
    // Keeps the first appearance of a name, so the printed list follows the context's order
    // without repeats.
    if (std::find(pending.begin(), pending.end(), name) == pending.end()) pending.push_back(name);
  }
  // Printed for whoever reads the test output; the checks follow below.
  std::cout << "Stand-ins installed (" << pending.size() << "):";
  for (const std::string& name : pending) std::cout << " " << name;
  std::cout << "\n";
  for (const char* name : {"TournamentManager", "LobbySteps"}) {
    EXPECT_NE(std::find(pending.begin(), pending.end(), name), pending.end()) << name;
  }
  // The services already built are installed themselves, never behind a stand-in.
  for (const char* built :
       {"EffectManager", "DataManager", "SessionManager", "PlayerProfileManager", "FriendsManager", "AsyncResourceFromBundleLoader",
        "AsyncAvatarLoader", "AsyncBotAvatarLoader", "BoosterManager", "DDAManager", "MapManager",
        "CustomerManager", "LoadingManager", "AnalyticManager", "SingularSDKManager", "ExtendedStorageManager",
        "UserManager", "LivesManager", "ShopManager", "OfflineModeManager", "RemoteConfigManager", "HintManager",
        "GoogleLoginManager", "FacebookManager", "FacebookLoginRewardManager", "FacebookLikeUsManager",
        "PaymentManager", "AdsManager", "DailyBonusManager", "RateUsManager", "WelcomeBackGiftManager",
        "NotificationManager", "NotificationHintManager"}) {
    EXPECT_EQ(std::find(pending.begin(), pending.end(), built), pending.end()) << built;
  }
}

}  // namespace
