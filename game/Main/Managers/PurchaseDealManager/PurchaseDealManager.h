#pragma once
// The timed purchase deals. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
// Its queries are virtual so tests can stand a running deal in.
#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class PurchaseDealManager : public PendingManager {
 public:
  virtual bool IsPurchaseDealAvailable() const {
    LogPending("IsPurchaseDealAvailable");
    return false;
  }
  virtual engine::TimeSpan TimeToEndPurchaseDeal() const {
    LogPending("TimeToEndPurchaseDeal");
    return engine::TimeSpan::Zero();
  }
  // The running deal's discount in percent.
  virtual float CurrentPurchaseDealDiscount() const {
    LogPending("CurrentPurchaseDealPackInfo");
    return 0;
  }
  // A deal was bought.
  OneListener<> BUY_PURCHASE_DEAL;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealManager, "Game.Managers.PurchaseDealManager")
