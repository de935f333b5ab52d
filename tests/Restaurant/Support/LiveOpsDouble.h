#pragma once
// A live-ops service with scripted running events: IsRunning answers from
// `running`, GetRunningRestaurantLiveOps hands them over with the trailing
// empty entry.
//
//   liveOps->running = {LiveOpsModel{LiveOpsType::GardenParty, 4, "GardenParty"}};
#include <initializer_list>
#include <vector>

#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"

namespace game::test {

class LiveOpsDouble : public LiveOpsManager {
 public:
  std::vector<LiveOpsModel> GetRunningRestaurantLiveOps() override {
    std::vector<LiveOpsModel> models = running;
    models.push_back(LiveOpsModel{});
    return models;
  }
  bool IsRunning(LiveOpsType type) override {
    LiveOpsModel model;
    return IsRunning(model, {type});
  }
  bool IsRunning(LiveOpsModel& model, std::initializer_list<LiveOpsType> types) override {
    for (const LiveOpsModel& event : running) {
      for (LiveOpsType type : types) {
        if (event.Type != type) continue;
        model = event;
        return true;
      }
    }
    return false;
  }

  std::vector<LiveOpsModel> running;
};

}  // namespace game::test
