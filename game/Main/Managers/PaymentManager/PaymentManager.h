#pragma once
// The in-app purchase flow. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h). Its events are declared for their listeners
// (the analytics modules); nothing raises them yet, tests raise them by hand.
// For every completed purchase PAYMENT_FIRST_SUCCEEDED comes first, then the
// first-purchase flag is stored, then PAYMENT_SUCCEEDED.
#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"

namespace game {

class PaymentManager : public PendingManager {
 public:
  OneListener<const PaymentResult&> PAYMENT_FIRST_SUCCEEDED;
  OneListener<const PaymentResult&> PAYMENT_SUCCEEDED;

  // The profile holds a completed purchase (slot IsFirstPurchaseOccurred).
  virtual bool IsFirstPurchasedOccurred() const {
    LogPending("IsFirstPurchasedOccurred");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PaymentManager, "Game.Managers.PaymentManager")
