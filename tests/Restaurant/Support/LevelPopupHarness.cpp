// The level-popup harness's services, compiled once for every popup test.
#include "Restaurant/Support/LevelPopupHarness.h"

namespace game::test {

// Installs the player services that level popups read, and collects the goal flights requested
// from the effect manager. The services are made and installed first, then injected, then
// initialised with the configuration. TearDown drops the effect subscription before the base
// harness is taken down.
LevelPopupHarness::LevelPopupHarness() = default;
LevelPopupHarness::~LevelPopupHarness() = default;

void LevelPopupHarness::InstallLevelServices() {
  map = std::make_shared<MapManager>();
  context->Install(map);
  // The same map object also answers requests for either coin interface, so both see one state.
  context->InstallByType<ICurrentCoinsProvider>(map);
  context->InstallByType<ICoinsConverter>(map);
  store = std::make_shared<StorageManager>();
  lives = std::make_shared<LivesManager>();
  boosters = std::make_shared<BoosterManager>();
  hints = std::make_shared<HintManager>();
  performance = std::make_shared<PerformanceManager>();
  auto badges = std::make_shared<BadgeNotificationManager>();
  auto liveOps = std::make_shared<LiveOpsManager>();
  context->Install(store, lives, boosters, hints, performance, badges, liveOps);
  context->InstallByType<IBoosterPresenter>(presenter);
  // Injection waits until all of them are installed, so services that depend on each other can be
  // resolved whatever their order in this list.
  for (IInjectable* service : std::initializer_list<IInjectable*>{
           sprites.get(), store.get(), lives.get(), boosters.get(),
           hints.get(), performance.get(), badges.get(), liveOps.get(), map.get()})
    context->Get<Injector>()->Inject(service);
  store->Initialize(&config);
  map->Initialize(&config);
  lives->Initialize(&config);
  boosters->Initialize(&config);
  hints->Initialize(&config);
  effects->EFFECT_ADDED.Add({this, &LevelPopupHarness::OnEffectAdded});
}

void LevelPopupHarness::TearDown() {
  effects->EFFECT_ADDED.Remove({this, &LevelPopupHarness::OnEffectAdded});
  LevelStateHarness::TearDown();
}

Arguments LevelPopupHarness::LevelAt(int index, BoosterType boosters) {
  return Arguments(index, Boosters(boosters), std::string("FastFood"), std::vector<LiveOpsModel>{});
}

void LevelPopupHarness::OnEffectAdded(std::shared_ptr<EffectAction> action) {
  // Other kinds of effect fail the cast and are left out, so flights holds goal flights alone, in
  // request order.
  if (auto flight = std::dynamic_pointer_cast<GoalFlyAction>(action)) flights.push_back(flight);
}

}  // namespace game::test
