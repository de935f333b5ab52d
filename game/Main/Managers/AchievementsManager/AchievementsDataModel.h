#pragma once
// The progress of one achievement (profile slot Achievements, one record per
// achievement row in table order): the steps collected and the count toward
// the current step, which may run past its requirement.
#include <cstdint>

#include "Main/Managers/Data/JsonMembers.h"

namespace game {

struct AchievementsDataModel {
  int32_t Level = 0;
  int32_t Progress = 0;

  AchievementsDataModel() = default;
  AchievementsDataModel(int32_t level, int32_t progress) : Level(level), Progress(progress) {}

  int32_t NextLevel() const { return Level + 1; }
  void ReloadProgress() { Progress = 0; }

  PD_JSON_FIELDS(Level, Progress)
};

}  // namespace game
