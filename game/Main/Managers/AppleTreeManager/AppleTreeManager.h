#pragma once
// The apple tree and its cool-down. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h). Its queries are virtual so tests can stand a
// growing tree in.
#include "Main/Core/PendingManager.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class AppleTreeManager : public PendingManager {
 public:
  virtual bool IsAvailable() {
    LogPending("IsAvailable");
    return false;
  }
  // Time to the next harvest.
  virtual engine::TimeSpan TimeToReady() {
    LogPending("TimeToReady");
    return engine::TimeSpan::Zero();
  }
  // The apples the tree held at its last harvest.
  virtual int PrevCapacity() {
    LogPending("PrevCapacity");
    return 0;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleTreeManager, "Game.Managers.AppleTreeManager")
