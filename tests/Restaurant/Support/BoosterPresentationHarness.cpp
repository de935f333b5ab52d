// The booster-presentation harness's doubles, compiled once for every test that uses it.
#include "Restaurant/Support/BoosterPresentationHarness.h"

namespace game::test {

BoosterPresentationHarness::BoosterPresentationHarness() = default;
BoosterPresentationHarness::~BoosterPresentationHarness() = default;

// The base set-up runs first because it puts in the services that are replaced here. Both doubles
// are registered before either one is injected.
void BoosterPresentationHarness::InstallLevelServices() {
  LevelPopupHarness::InstallLevelServices();
  context->UninstallByType<LiveOpsManager>();
  context->InstallByType<LiveOpsManager>(liveOps);
  context->UninstallByType<AdsManager>();
  context->InstallByType<AdsManager>(ads);
  context->Get<Injector>()->Inject(liveOps.get());
  context->Get<Injector>()->Inject(ads.get());
  effects->EFFECT_ADDED.Add({this, &BoosterPresentationHarness::OnBoosterEffect});
}

void BoosterPresentationHarness::TearDown() {
  // Names the same object and method pair that was added, and does so before the base tears down.
  effects->EFFECT_ADDED.Remove({this, &BoosterPresentationHarness::OnBoosterEffect});
  LevelPopupHarness::TearDown();
}

void BoosterPresentationHarness::OpenWinWithCoins(int coins, int comboCoins) {
  GameModel& model = Hub()->Model();
  // The model takes differences, so the wanted total minus the present one is passed: with 30
  // coins held and 100 asked for it gets 70, with 120 held it gets -20.
  model.AddCoins(coins - model.Coins());
  model.AddComboCoins(comboCoins - model.ComboCoins());
  Hub()->SetPause(true);
  windows->Open(WindowPopUp::LevelWinPopUp,
                Arguments(std::vector<std::shared_ptr<Entity>>{std::make_shared<Entity>(EntityType::CoinsUSA, coins),
                                                               std::make_shared<Entity>(EntityType::CoinsUSA, comboCoins)}));
}

// Effects of other kinds fail the cast and are dropped. Temporary flights pass it too and are told
// apart by IsTemporaryFlight.
void BoosterPresentationHarness::OnBoosterEffect(std::shared_ptr<EffectAction> action) {
  if (auto flight = std::dynamic_pointer_cast<BoosterFlyAction>(action)) boosterFlights.push_back(flight);
}

}  // namespace game::test
