#pragma once
// One of today's daily tasks: the row it was made from (its category and the
// index in that category's list), the count so far (it may pass the goal),
// whether its reward was taken, and the failed tries of the current level for
// the first-try task. Kept in profile slot DailyAchievements.
#include <cstdint>

#include "Main/Config/DailyAchievementsTaskCategory.h"
#include "Main/Config/DailyAchievementsTaskInfo.h"
#include "Main/Config/DailyAchievementsTaskType.h"
#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct DailyAchievementTaskModel {
  engine::DateTime Date = engine::DateTime::MinValue();
  int32_t Progress = 0;
  int32_t InfoIndex = 0;
  DailyAchievementsTaskType Type = DailyAchievementsTaskType::ServeCustomers;
  bool RewardCollected = false;
  int32_t LevelPassTryCount = 0;
  DailyAchievementsTaskCategory Category = DailyAchievementsTaskCategory::A;

  bool IsGoalAchieved(const DailyAchievementsTaskInfo& info) const { return Progress >= info.Goal; }

  PD_JSON_FIELDS(Date, Progress, InfoIndex, Type, RewardCollected, LevelPassTryCount, Category)
};

}  // namespace game
