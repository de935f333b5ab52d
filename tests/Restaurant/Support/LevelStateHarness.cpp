// The level-state harness's services of the game flow, compiled once for every level test.
#include "Restaurant/Support/LevelStateHarness.h"

namespace game::test {

LevelStateHarness::LevelStateHarness() = default;
LevelStateHarness::~LevelStateHarness() = default;

// Each call makes a new model, so a SetUsedBoosters on one play state's choice never reaches
// another's.
std::shared_ptr<ISelectedBoosterModel> Boosters(BoosterType boosters) {
return std::make_shared<BoosterChoice>(boosters);
}

// Runs in a fixed order: the base harness first, since the context is used right after it, then
// the flow services, the drawing services, the fixture's own services and last the restaurant.
void LevelStateHarness::SetUp() {
  LevelHarness::SetUp();
  states = std::make_shared<GameStateManager>();
  huds = std::make_shared<HudManager>();
  loading = std::make_shared<LoadingManager>();
  dda = std::make_shared<DDAManager>();
  restaurant = std::make_shared<RestaurantInitializationManager>();
  auto ads = std::make_shared<AdsManager>();
  // Where the level's offers send a player short of gems, and the booster deal's stand-in.
  context->Install(std::make_shared<OfflineModeManager>(), std::make_shared<PurchaseDealBoostersManager>());
  auto localization = std::make_shared<LocalizationManager>();
  sessions = std::make_shared<SessionManager>();
  context->Install(states, huds, loading, dda, ads, localization, restaurant, sessions);
  // The same loading object is also registered under its LoadingEvents type, so both lookups share
  // one set of events.
  context->InstallByType<LoadingEvents>(loading);
  // Injection waits until the whole group is installed, so services that refer to each other can
  // be listed in any order.
  for (IInjectable* service : std::initializer_list<IInjectable*>{
           states.get(), huds.get(), loading.get(), dda.get(), ads.get(), localization.get(), restaurant.get(),
           sessions.get()})
    context->Get<Injector>()->Inject(service);
  localization->Initialize(&config);
  dda->Initialize(&config);
  // What the level's HUDs and popups draw with.
  effects = std::make_shared<EffectManager>();
  sprites = std::make_shared<SpriteManager>();
  links = std::make_shared<UILinkManager>();
  auto spinners = std::make_shared<ImageOverrideSpinnerManager>();
  auto hints = std::make_shared<HintManager>();  // every window mediator holds it
  context->Install(effects, sprites, links, spinners, hints);
  context->InstallByType<ICurrentCoinsProvider>(currentCoins);
  for (IInjectable* service :
       std::initializer_list<IInjectable*>{effects.get(), sprites.get(), links.get(), spinners.get(), hints.get()})
    context->Get<Injector>()->Inject(service);
  // The achievement services the restaurant hands its trackers to (not initialised: nothing counts).
  context->Install(std::make_shared<EventsManager>(), std::make_shared<AchievementsManager>(),
                   std::make_shared<DailyAchievementsManager>());
  // An override can already use everything installed above, but not an initialised restaurant.
  InstallLevelServices();
  restaurant->Initialize(nullptr);
}

// The current state is dropped first, while the restaurant and the context its level may use still
// exist; the base harness goes last.
void LevelStateHarness::TearDown() {
  states->SetCurrent(nullptr);
  restaurant->Dispose();
  LevelHarness::TearDown();
}

// The result is looked up after the switch, so it is null when no level was attached to the new
// state.
RestaurantGamePlayState* LevelStateHarness::Play(Arguments params) {
  states->SwitchToState(std::make_shared<GamePlayState>(std::move(params)));
  return Level();
}

Arguments LevelStateHarness::FirstLevel(BoosterType boosters, std::string scene) {
  return Arguments(0, Boosters(boosters), std::move(scene), std::vector<LiveOpsModel>{});
}

// A missing current state and one of another kind both fail the cast and give null; otherwise the
// first matching module wins.
RestaurantGamePlayState* LevelStateHarness::Level() const {
  auto* play = dynamic_cast<GamePlayState*>(states->Current());
  if (play == nullptr) return nullptr;
  for (const auto& module : play->LevelModules())
    if (auto* level = dynamic_cast<RestaurantGamePlayState*>(module.get())) return level;
  return nullptr;
}

std::shared_ptr<GameManager> LevelStateHarness::Hub() const {
  return context->Contains<GameManager>() ? context->GetShared<GameManager>() : nullptr;
}

// Counts 60 frames to a second, so the default 10 allows 600 frames and 0.5 allows 30. False means
// the frames ran out first.
bool LevelStateHarness::RunUntilLoaded(double seconds) {
  bool loaded = false;
  loading->LOADING_COMPLETED.Add({this, &LevelStateHarness::OnLoaded});
  for (int i = 0; i < static_cast<int>(seconds * 60) && !_loaded; ++i) Frame();
  loaded = _loaded;
  loading->LOADING_COMPLETED.Remove({this, &LevelStateHarness::OnLoaded});
  // Cleared so that a later call waits for its own loading instead of returning at once.
  _loaded = false;
  return loaded;
}

void LevelStateHarness::Leave() { states->SwitchToState(std::make_shared<GameEmptyState>()); }

}  // namespace game::test
