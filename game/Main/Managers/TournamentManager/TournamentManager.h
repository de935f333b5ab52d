#pragma once
// The simulated tournament. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h). Its queries are virtual so tests can stand a
// running tournament in.
#include "Main/Core/PendingManager.h"

namespace game {

class TournamentManager : public PendingManager {
 public:
  // The player takes part (from the tournament's level on).
  virtual bool IsStarted() {
    LogPending("IsStarted");
    return false;
  }
  virtual bool IsReadyPrizesToCollect() {
    LogPending("IsReadyPrizesToCollect");
    return false;
  }
  virtual bool IsReadyProgressionPrizes() {
    LogPending("IsReadyProgressionPrizes");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TournamentManager, "Game.Managers.TournamentManager")
