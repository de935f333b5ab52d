#pragma once
// The timed purchase deals. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class PurchaseDealManager final : public PendingManager {
 public:
  bool IsPurchaseDealAvailable() const {
    LogPending("IsPurchaseDealAvailable");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealManager, "Game.Managers.PurchaseDealManager")
