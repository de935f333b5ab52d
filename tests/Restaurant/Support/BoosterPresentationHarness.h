#pragma once
// The level-popup harness with the scripted live-ops and ads doubles in
// place of the stand-ins, and every booster icon flight recorded:
//
//   liveOps->running = {LiveOpsModel{LiveOpsType::GardenParty, 4, "GardenParty"}};
//   Play(LevelAt(0, BoosterType::BurnProofer));
//   ...
//   ASSERT_EQ(boosterFlights.size(), 1u);
#include <memory>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Managers/EffectManager/Effects/BoosterFlyAction.h"
#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyAction.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Support/AdsDouble.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "Restaurant/Support/LiveOpsDouble.h"

namespace game::test {

class BoosterPresentationHarness : public LevelPopupHarness {
 protected:
  BoosterPresentationHarness();
  ~BoosterPresentationHarness() override;

  void InstallLevelServices() override;
  void TearDown() override;

  // The running level's coins and combo coins set, the level paused and its
  // win popup opened with them as the rewards.
  void OpenWinWithCoins(int coins, int comboCoins);

  static bool IsTemporaryFlight(const BoosterFlyAction& flight) {
    return dynamic_cast<const TemporaryBoosterFlyAction*>(&flight) != nullptr;
  }

  std::shared_ptr<LiveOpsDouble> liveOps = std::make_shared<LiveOpsDouble>();
  std::shared_ptr<AdsDouble> ads = std::make_shared<AdsDouble>();
  // Every booster icon flight fired, in order.
  std::vector<std::shared_ptr<BoosterFlyAction>> boosterFlights;

 private:
  void OnBoosterEffect(std::shared_ptr<EffectAction> action);
};

}  // namespace game::test
