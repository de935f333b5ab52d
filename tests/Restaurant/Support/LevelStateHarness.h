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
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/BoosterManager/ISelectedBoosterModel.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/EventsManager/EventsManager.h"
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

std::shared_ptr<ISelectedBoosterModel> Boosters(BoosterType boosters);

// The map's coin kind, for the sprite service.
class CurrentCoinsDouble : public ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return coins; }
  EntityType coins = EntityType::CoinsUSA;
};

class LevelStateHarness : public LevelHarness {
 protected:
  LevelStateHarness();
  ~LevelStateHarness() override;

  void SetUp() override;
  // Services a fixture adds before the restaurant registers its popups
  // (which are injected then).
  virtual void InstallLevelServices() {}

  void TearDown() override;

  // Enters a play state with the parameters; the level attached to it.
  RestaurantGamePlayState* Play(Arguments params = Arguments());
  static Arguments FirstLevel(BoosterType boosters = BoosterType::None, std::string scene = "FastFood");
  // The level of the current play state; null when there is none.
  RestaurantGamePlayState* Level() const;
  std::shared_ptr<GameManager> Hub() const;
  // Frames until the loading screen is done, at most `seconds` of them.
  bool RunUntilLoaded(double seconds = 10);
  void Leave();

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
