#pragma once
// The timed purchase deals. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
// Its queries are virtual so tests can stand a running deal in.
#include "Main/Core/PendingManager.h"

namespace game {

class PurchaseDealManager : public PendingManager {
 public:
  virtual bool IsPurchaseDealAvailable() const {
    LogPending("IsPurchaseDealAvailable");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealManager, "Game.Managers.PurchaseDealManager")
