#pragma once
// The level-state harness with what the level's popups need besides: goal
// flights recorded as they are fired, the hints, the map, and the economy
// (store, lives, boosters, with a presenter double that records booster
// taps). Later level popups add their doubles here.
//
//   Play(Arguments(3, Boosters(BoosterType::None), std::string("FastFood"), std::vector<LiveOpsModel>{}));
//   RunUntilLoaded();
//   Seconds(3.4);
//   EXPECT_EQ(flights.size(), 2u);
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Managers/BadgeNotificationManager/BadgeNotificationManager.h"
#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/EffectManager/Effects/GoalFlyAction.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Support/LevelStateHarness.h"

namespace game::test {

// Records what a booster tap asks of the presentation.
class BoosterPresenterDouble : public IBoosterPresenter {
 public:
  void ToggleLevelStartHint(const std::string& text, const engine::Vector3&) override { hints.push_back(text); }
  void PlayBoosterClick() override { ++clicks; }
  void ShowBoosterClickEffect(const engine::Vector3&) override {}
  void OpenBuyBooster(EntityType booster, const LevelInfo&, BuyType buyType) override {
    purchases.emplace_back(booster, buyType);
  }
  std::vector<std::string> hints;
  int clicks = 0;
  std::vector<std::pair<EntityType, BuyType>> purchases;
};

class LevelPopupHarness : public LevelStateHarness {
 protected:
  LevelPopupHarness();
  ~LevelPopupHarness() override;

  void InstallLevelServices() override;
  void TearDown() override;

  // Arguments of a play state of the level at that index.
  static Arguments LevelAt(int index, BoosterType boosters = BoosterType::None);

  std::shared_ptr<MapManager> map;
  std::shared_ptr<BoosterPresenterDouble> presenter = std::make_shared<BoosterPresenterDouble>();
  std::shared_ptr<StorageManager> store;
  std::shared_ptr<LivesManager> lives;
  std::shared_ptr<BoosterManager> boosters;
  std::shared_ptr<HintManager> hints;
  std::shared_ptr<PerformanceManager> performance;
  // Every goal flight fired, in order.
  std::vector<std::shared_ptr<GoalFlyAction>> flights;

 private:
  void OnEffectAdded(std::shared_ptr<EffectAction> action);
};

}  // namespace game::test
