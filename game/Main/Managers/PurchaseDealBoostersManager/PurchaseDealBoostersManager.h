#pragma once
// The single-booster purchase deal. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class PurchaseDealBoostersManager : public PendingManager {
 public:
  // A booster deal was bought (its booster).
  OneListener<BoosterType> ON_BOOSTER_DEAL_BUY;

  // The deal of that booster at that price is active and its bundle cached.
  virtual bool CanShowHud(int price, BoosterType type) {
    (void)price;
    (void)type;
    LogPending("CanShowHud");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealBoostersManager, "Game.Managers.PurchaseDealBoostersManager")
