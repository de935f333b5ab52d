#pragma once
// The level harness with the services of the game flow that a whole level
// needs (state machine, HUDs, loading service, difficulty, the ads stand-in
// the interstitial state reads) and the restaurant's manager, which attaches
// a level to every play state the flow enters:
//
//   RestaurantGamePlayState* level = Play(Arguments(0, Boosters(BoosterType::None),
//                                                   std::string("FastFood"), std::vector<LiveOpsModel>{}));
//   RunUntilStarted();          // loading done, start bar gone, the level runs
//   Leave();                    // the flow moves on: the level is torn down
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PurchaseDealBoostersManager/PurchaseDealBoostersManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/States/GameEmptyState.h"
#include "Main/States/GamePlayState.h"
#include "Restaurant/Managers/RestaurantInitializationManager.h"
#include "Restaurant/States/RestaurantGamePlayState.h"
#include "Restaurant/Support/LevelHarness.h"

namespace game::test {

// A booster choice as the level start hands it over.
class BoosterChoice : public ISelectedBoosterModel {
 public:
  explicit BoosterChoice(BoosterType boosters) : _boosters(boosters) {}
  BoosterType UsedBoosters() const override { return _boosters; }
  void SetUsedBoosters(BoosterType boosters) override { _boosters = boosters; }

 private:
  BoosterType _boosters;
};

inline std::shared_ptr<ISelectedBoosterModel> Boosters(BoosterType boosters) {
  return std::make_shared<BoosterChoice>(boosters);
}

// The map's coin kind, for the sprite service.
class CurrentCoinsDouble : public ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return coins; }
  EntityType coins = EntityType::CoinsUSA;
};

class LevelStateHarness : public LevelHarness {
 protected:
  void SetUp() override {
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
    context->InstallByType<LoadingEvents>(loading);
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
    InstallLevelServices();
    restaurant->Initialize(nullptr);
  }
  // Services a fixture adds before the restaurant registers its popups
  // (which are injected then).
  virtual void InstallLevelServices() {}

  void TearDown() override {
    states->SetCurrent(nullptr);
    restaurant->Dispose();
    LevelHarness::TearDown();
  }

  // Enters a play state with the parameters; the level attached to it.
  RestaurantGamePlayState* Play(Arguments params = Arguments()) {
    states->SwitchToState(std::make_shared<GamePlayState>(std::move(params)));
    return Level();
  }
  static Arguments FirstLevel(BoosterType boosters = BoosterType::None, std::string scene = "FastFood") {
    return Arguments(0, Boosters(boosters), std::move(scene), std::vector<LiveOpsModel>{});
  }
  // The level of the current play state; null when there is none.
  RestaurantGamePlayState* Level() const {
    auto* play = dynamic_cast<GamePlayState*>(states->Current());
    if (play == nullptr) return nullptr;
    for (const auto& module : play->LevelModules())
      if (auto* level = dynamic_cast<RestaurantGamePlayState*>(module.get())) return level;
    return nullptr;
  }
  std::shared_ptr<GameManager> Hub() const {
    return context->Contains<GameManager>() ? context->GetShared<GameManager>() : nullptr;
  }
  // Frames until the loading screen is done, at most `seconds` of them.
  bool RunUntilLoaded(double seconds = 10) {
    bool loaded = false;
    loading->LOADING_COMPLETED.Add({this, &LevelStateHarness::OnLoaded});
    for (int i = 0; i < static_cast<int>(seconds * 60) && !_loaded; ++i) Frame();
    loaded = _loaded;
    loading->LOADING_COMPLETED.Remove({this, &LevelStateHarness::OnLoaded});
    _loaded = false;
    return loaded;
  }
  void Leave() { states->SwitchToState(std::make_shared<GameEmptyState>()); }

  std::shared_ptr<GameStateManager> states;
  std::shared_ptr<HudManager> huds;
  std::shared_ptr<LoadingManager> loading;
  std::shared_ptr<DDAManager> dda;
  std::shared_ptr<RestaurantInitializationManager> restaurant;
  std::shared_ptr<SessionManager> sessions;
  std::shared_ptr<EffectManager> effects;
  std::shared_ptr<SpriteManager> sprites;
  std::shared_ptr<UILinkManager> links;
  std::shared_ptr<CurrentCoinsDouble> currentCoins = std::make_shared<CurrentCoinsDouble>();

 private:
  void OnLoaded() { _loaded = true; }
  bool _loaded = false;
};

}  // namespace game::test
