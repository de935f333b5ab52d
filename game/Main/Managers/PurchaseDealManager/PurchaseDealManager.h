#pragma once
// The timed purchase deals. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
// Its queries are virtual so tests can stand a running deal in.
#include <memory>

#include "Main/Config/PurchaseDealPackInfo.h"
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
  // The running deal's row; none while offline.
  virtual std::shared_ptr<const PurchaseDealPackInfo> CurrentPurchaseDealPackInfo() const {
    LogPending("CurrentPurchaseDealPackInfo");
    return nullptr;
  }
  // Until the running deal ends; zero once it has.
  virtual engine::TimeSpan TimeToEndPurchaseDeal() const {
    LogPending("TimeToEndPurchaseDeal");
    return engine::TimeSpan::Zero();
  }
  // The running deal was bought.
  virtual void BuyPurchaseDeal() { LogPending("BuyPurchaseDeal"); }
  // The running deal's discount in percent.
  virtual float CurrentPurchaseDealDiscount() const {
    LogPending("CurrentPurchaseDealDiscount");
    return 0;
  }
  // A deal was bought.
  OneListener<> BUY_PURCHASE_DEAL;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealManager, "Game.Managers.PurchaseDealManager")
