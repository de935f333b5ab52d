#pragma once
// The live-ops calendar and the running events. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h); no event runs. Tests derive a scripted one.
#include "Main/Core/OneListener.h"
#include <initializer_list>
#include <vector>

#include "Main/Config/LiveOpsType.h"
#include "Main/Core/PendingManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"

namespace game {

class LiveOpsManager : public PendingManager {
 public:
  // A Food Rush step was collected (the step number).
  OneListener<int> FOOD_RUSH_COLLECTED;
  // Every running event's model and one empty entry: no event runs.
  virtual std::vector<LiveOpsModel> GetRunningRestaurantLiveOps() {
    LogPending("GetRunningRestaurantLiveOps");
    return {LiveOpsModel{}};
  }
  // An event of that type runs (with its bundle cached).
  virtual bool IsRunning(LiveOpsType) {
    LogPending("IsRunning");
    return false;
  }
  // The first running event of one of the types, into `running`.
  virtual bool IsRunning(LiveOpsModel& running, std::initializer_list<LiveOpsType> types) {
    (void)running;
    (void)types;
    LogPending("IsRunning");
    return false;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LiveOpsManager, "Game.Managers.LiveOpsManager")
