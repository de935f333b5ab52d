/*
 * Builds the running game, drives it frame by frame, and can tear it down and build it again in
 * place. StartSequence prepares the engine, creates the timer and the context, has InstallServices
 * fill the context, applies the install, initialises the plug-in managers and enters the first
 * state. From then on the engine's frame calls pass to the timer. Retire moves the old context and
 * timer into holding lists, which the next Update or the destroy empties. Reload is Retire
 * followed by StartSequence, so a step added to StartSequence must also work on a second run.
 */
#include "Main/Start/GameStartBehaviour.h"

#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "LogLib/LoggerDebugType.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Core/Injector.h"
#include "Main/Core/TaskScheduler.h"
#include "Main/Lobby/LobbySteps.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/AnalyticManager/ICurrentLevelProvider.h"
#include "Main/Managers/AppleTreeManager/AppleTreeManager.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/BoosterManager/BoosterPresenter.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/DailyBonus/DailyBonusManager.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DataManager/DatabaseProxy.h"
#include "Main/Managers/DataManager/InputRecorderHook.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/FacebookLikeUsManager/FacebookLikeUsManager.h"
#include "Main/Managers/FacebookLoginRewardManager/FacebookLoginRewardManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"
#include "Main/Managers/FacebookManager/IPlayerNotifications.h"
#include "Main/Managers/FacebookManager/IWindowOpener.h"
#include "Main/Managers/FlyItemsManager/FlyItemsManager.h"
#include "Main/Managers/FriendsManager/FriendsManager.h"
#include "Main/Managers/GoogleLoginManager/GoogleLoginManager.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LoadingManager/LoadingEvents.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/ISessionCountProvider.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/NotificationHintManager/NotificationHintManager.h"
#include "Main/Managers/NotificationManager/INotificationPermission.h"
#include "Main/Managers/NotificationManager/NotificationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"
#include "Main/Managers/PrefabManager/AsyncResourceLoader.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "Main/Managers/PrefabManager/IBotAvatarLoader.h"
#include "Main/Managers/PrefabManager/ISocialAccessToken.h"
#include "Main/Managers/PrefabManager/ISocialAvatarLoader.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPathProvider.h"
#include "Main/Managers/PurchaseDealBoostersManager/PurchaseDealBoostersManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/RateUsManager/RateUsManager.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SettingManager/IMultiTapInput.h"
#include "Main/Managers/SettingManager/SettingManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/SingularSDKManager/SingularSDKManager.h"
#include "Main/Managers/SocialRewards/ILobbySteps.h"
#include "Main/Managers/SocialRewards/IRewardShower.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/StorageManager/IUnlockedLevelProvider.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/TournamentManager/TournamentManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/States/GameAgreementState.h"
#include "Main/UI/GameView.h"
#include "engine/Scene/MessageReceiver.h"
#include "engine/Core/EnumNames.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Application.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"

namespace game {

GameStartBehaviour::~GameStartBehaviour() = default;

// The list is a function-local static, built on the first call. A load hook that runs during
// static initialisation can therefore add to it without depending on the order in which source
// files are initialised.
std::vector<std::shared_ptr<Manager>>& GameStartBehaviour::InitializedManagers() {
  static std::vector<std::shared_ptr<Manager>> managers;
  return managers;
}

// Gives pause messages the same handler as the engine's own pause call. Only a first argument of
// exactly "True" means paused; no argument, "False" or "true" all mean resumed. The handler
// captures this, so the returned id is kept for OnComponentDestroyed to unregister.
void GameStartBehaviour::Awake() {
  _pauseMessage = engine::MessageReceiver::Register(
      *GetGameObject(), "OnApplicationPause",
      [this](const std::vector<std::string>& args) { OnApplicationPause(!args.empty() && args[0] == "True"); });
}

void GameStartBehaviour::OnStart() {
  StartSequence();
}

// Runs at the first start and again on each reload, when Retire has already emptied the context,
// timer and tuner. The timer and the context must both exist before InstallServices, which puts
// the one into the other.
void GameStartBehaviour::StartSequence() {
  engine::Application::SetKeepScreenOn(true);
  engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  // Logging is set up before the tuner starts, because the tuner's result is the first thing
  // logged here.
  LoggerExtension::Init<Channel>(LoggerDebugType::EngineConsole);
  _timer = std::make_shared<Timer>();
  _tuner = std::make_unique<engine::PerformanceTuner>(std::string(kFidelityLevel));
  const engine::PerformanceTunerResult tunerResult = _tuner->Start();
  Log::Info(Channel::PerformanceTuning, engine::EnumName(tunerResult));
  // The callback captures this, and Retire needs the id to remove it before the tuner is
  // destroyed.
  _telemetryListener =
      _tuner->AddUploadListener([this](const std::string& requestName) { OnTelemetryUploaded(requestName); });
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  engine::Application::SetVSyncCount(0);
  engine::Application::SetRunInBackground(true);
  _context = std::make_shared<Context>();
  InstallServices();
  // Comes after the last install, when each service that another one may need is already in the
  // context, whatever their order.
  _context->ApplyInstall();
  // Plug-in managers are initialised in the order they were added to the list, after the install
  // is applied and before any state runs.
  for (const std::shared_ptr<Manager>& manager : InitializedManagers()) manager->Initialize(nullptr);
  VibrationManager::Init();
  // Entering the state has to stay last: its Initialize at once uses the loading manager and the
  // timer, and starts the consent request.
  _context->Get<GameStateManager>()->SwitchToState<GameAgreementState>();
}

// Creates the services and registers them under their keys. A service held in a local variable is
// installed again further down under a base class or an interface. Both keys must lead to the same
// object, so a second make_shared there would split its state in two.
void GameStartBehaviour::InstallServices() {
  Context& context = *_context;
  // The store first, then the others in install order.
  auto storage = std::make_shared<ExtendedStorageManager>();
  auto input = std::make_shared<InputManager>();
  auto windows = std::make_shared<WindowManager>();
  auto map = std::make_shared<MapManager>();
  auto user = std::make_shared<UserManager>();
  auto loading = std::make_shared<LoadingManager>();
  auto session = std::make_shared<SessionManager>();
  auto facebook = std::make_shared<FacebookManager>();
  auto notifications = std::make_shared<NotificationManager>();
  auto events = std::make_shared<EventsManager>();
  auto notificationHints = std::make_shared<NotificationHintManager>();
  // One cloud side per process: a reload's reads queue behind the writes of
  // the profile service it replaced.
  if (!_cloud) _cloud = std::make_shared<CloudClients>();
  // The argument order is the install order. The data manager's proxy is built from the cloud
  // clients, which is why those are made just above.
  context.Install(std::make_shared<Injector>(context), std::make_shared<DateTimeManager>(),
                  std::make_shared<GameStateManager>(), std::make_shared<HudManager>(), input,
                  std::make_shared<PrefabManager>(), std::make_shared<EffectManager>(),
                  std::make_shared<TaskScheduler>(), std::make_shared<ActionManager>(),
                  std::make_shared<SpriteManager>(), std::make_shared<AudioManager>(),
                  std::make_shared<LocalizationManager>(), windows,
                  std::make_shared<ImageOverrideSpinnerManager>(), std::make_shared<ShopManager>(), storage,
                  map, std::make_shared<HintManager>(), user, std::make_shared<BoosterManager>(),
                  std::make_shared<SettingManager>(), loading, std::make_shared<DataManager>(DatabaseProxy::CreateIfConfigured(*_cloud)),
                  std::make_shared<BadgeNotificationManager>(), std::make_shared<LivesManager>(),
                  std::make_shared<FriendsManager>(), std::make_shared<AchievementsManager>(), session,
                  std::make_shared<PlayerProfileManager>(), events,
                  std::make_shared<PaymentManager>(), std::make_shared<RateUsManager>(),
                  std::make_shared<CustomerManager>(), std::make_shared<DailyBonusManager>(),
                  std::make_shared<UILinkManager>(), std::make_shared<DailyAchievementsManager>(),
                  std::make_shared<AdsManager>(), std::make_shared<FlyItemsManager>(),
                  std::make_shared<AppleTreeManager>(), std::make_shared<WelcomeBackGiftManager>(),
                  std::make_shared<PurchaseDealManager>(), std::make_shared<GameConfig>(),
                  std::make_shared<LiveOpsManager>(), std::make_shared<GoogleLoginManager>(), facebook,
                  notificationHints, std::make_shared<FacebookLoginRewardManager>(),
                  std::make_shared<FacebookLikeUsManager>(), std::make_shared<OfflineModeManager>(),
                  std::make_shared<SingularSDKManager>(), std::make_shared<AnalyticManager>(), notifications,
                  std::make_shared<RemoteConfigManager>(), std::make_shared<DDAManager>(),
                  std::make_shared<PerformanceManager>(), std::make_shared<TournamentManager>());
  // Second keys: the store under its base class, then the narrow views of
  // the services in install order.
  context.InstallByType<StorageManager>(storage);
  context.InstallByType<IMultiTapInput>(input);
  context.InstallByType<IWindowInputState>(windows);
  context.InstallByType<IUnlockedLevelProvider>(storage);
  // The map manager answers for both coin interfaces, so the amount and its conversion come from
  // one object.
  context.InstallByType<ICurrentCoinsProvider>(map);
  context.InstallByType<ICoinsConverter>(map);
  context.InstallByType<ICurrentLevelProvider>(user);
  // The presenter is installed under its interface alone, as are the lobby steps below, so neither
  // is registered under its concrete class.
  context.InstallByType<IBoosterPresenter>(std::make_shared<BoosterPresenter>());
  context.InstallByType<LoadingEvents>(loading);
  context.InstallByType<ISessionCountProvider>(session);
  context.InstallByType<ISocialAccessToken>(facebook);
  context.InstallByType<INotificationPermission>(notifications);
  // This component keeps its own reference to the cloud clients, so they outlive the context and
  // the next one receives the same object.
  context.Install(_cloud);
  context.InstallByType<IWindowOpener>(windows);
  context.InstallByType<IPlayerNotifications>(notificationHints);
  context.InstallByType<IWindowEvents>(events);
  context.InstallByType<IRewardShower>(storage);
  context.InstallByType<ILobbySteps>(std::make_shared<LobbySteps>());
  // The asset loaders.
  auto bundles = std::make_shared<AsyncResourceFromBundleLoader>();
  auto avatars = std::make_shared<AsyncAvatarLoader>();
  auto botAvatars = std::make_shared<AsyncBotAvatarLoader>();
  context.Install(std::make_shared<PrefabPathProvider>(), bundles);
  context.InstallByType<IAssetBundleLoader>(bundles);
  context.Install(std::make_shared<AsyncResourceLoader>(), avatars);
  context.InstallByType<ISocialAvatarLoader>(avatars);
  context.Install(botAvatars);
  context.InstallByType<IBotAvatarLoader>(botAvatars);
  // The start object's own components (this one among them), the app's
  // events, the timer.
  for (BehaviourComponent* component : GetGameObject()->GetComponents<BehaviourComponent>()) {
    // Components are handed over by reference because they belong to their game object, while the
    // services made above are shared with the context.
    context.Install(*component);
  }
  // The loop above installed this object as a component; this adds the key under which services
  // find the pause and quit events.
  context.InstallByType<ApplicationEvents>(*this);
  context.Install(_timer);
  // The plug-in managers, initialised again from scratch.
  for (const std::shared_ptr<Manager>& manager : InitializedManagers()) {
    // On a reload these are the same objects as before and may still be marked as initialised. The
    // mark is cleared here, ahead of the Initialize calls in StartSequence.
    manager->SetInitialized(false);
    context.Install(manager);
  }
  InstallPurchaseDealManager();
}

// At start this is the last install before ApplyInstall. It can also be called from outside, and
// then needs a context that has not been retired.
void GameStartBehaviour::InstallPurchaseDealManager() {
  _context->Install(std::make_shared<PurchaseDealBoostersManager>());
}

void GameStartBehaviour::OnTelemetryUploaded(const std::string& requestName) {
  Log::Info(Channel::PerformanceTuning, "Telemetry uploaded with request name: " + requestName);
}

// Objects retired during the previous frame are released before the new tick, when no call from
// that frame is still running in them. If a reload happens inside OnFrame, the old timer is still
// executing, but the retired list keeps it alive until the next Update.
void GameStartBehaviour::Update() {
  ReleaseRetired();
  if (_timer) _timer->OnFrame();
}

// After a reload during Update, this already reaches the new timer in the same frame. The check
// covers the time before the start and after the destroy, when there is no timer.
void GameStartBehaviour::LateUpdate() {
  if (_timer) _timer->OnLateFrame();
}

void GameStartBehaviour::FixedUpdate() {
  if (_timer) _timer->OnFixedStep();
}

// Reached both from the engine and from the message registered in Awake. The recorder is told
// before the listeners, so the pause is tracked ahead of anything they do in response.
void GameStartBehaviour::OnApplicationPause(bool paused) {
  Log::Info(Channel::Debug, std::string("APPLICATION_PAUSED ") + (paused ? "True" : "False"));
  InputRecorderHook::Current().TrackPauseEvent(paused);
  APPLICATION_PAUSED.Invoke(paused);
}

void GameStartBehaviour::OnApplicationQuit() {
  APPLICATION_QUITED.Invoke();
}

// Retire has to come first. StartSequence overwrites the context, timer and tuner, which would
// otherwise drop the old services undisposed, perhaps while one of them is still on the call
// stack.
void GameStartBehaviour::Reload() {
  Retire();
  StartSequence();
}

// Each part is checked, so this also works before the first start and when called twice: moving a
// shared pointer into a list leaves the member null.
void GameStartBehaviour::Retire() {
  if (_context) {
    // The state machine goes first, while the services are still in place, because a state's
    // Dispose uses them; the agreement state, for one, unsubscribes from the timer.
    _context->Get<GameStateManager>()->Dispose();
    // A snapshot keeps every service alive through the rest of this frame.
    auto snapshot = std::make_shared<Context>(*_context);
    // The copy has to be taken before this call, so that whatever the context lets go of here is
    // still held by the snapshot.
    _context->Dispose();
    // The context is pushed before its snapshot. ReleaseRetired takes from the back and relies on
    // this order.
    _retiredContexts.push_back(std::move(_context));
    _retiredContexts.push_back(std::move(snapshot));
  }
  if (_tuner) {
    // The listener is removed while the tuner still exists, since its callback points at this
    // component.
    _tuner->RemoveUploadListener(_telemetryListener);
    _tuner.reset();
  }
  if (_timer) _retiredTimers.push_back(std::move(_timer));
}

// After one reload the list holds the context and then its snapshot, so the snapshot is popped
// first. Popping one by one fixes that order, which clearing a vector does not promise.
void GameStartBehaviour::ReleaseRetired() {
  // Newest first: the snapshot before the context it copies.
  while (!_retiredContexts.empty()) _retiredContexts.pop_back();
  // Timers go after the contexts, so a service that reaches for its timer while being destroyed
  // still finds it.
  _retiredTimers.clear();
}

// The pause message is unregistered first, so it cannot arrive during the teardown. No further
// Update will come to release what Retire sets aside, so that is done here at once.
void GameStartBehaviour::OnComponentDestroyed() {
  engine::MessageReceiver::Unregister(*GetGameObject(), _pauseMessage);
  Retire();
  ReleaseRetired();
  BehaviourComponent::OnComponentDestroyed();
}

}  // namespace game

PD_COMPONENT(game::GameStartBehaviour, "GameStartBehaviour")
