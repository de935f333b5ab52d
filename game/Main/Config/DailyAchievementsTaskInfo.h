/*
 * Plain record of one daily task; a default-built one counts served customers, has zero Goal and
 * Reward, and belongs to category A.
 */
#pragma once
// One daily task.
#include <cstdint>
#include <string>

#include "Main/Config/DailyAchievementsTaskCategory.h"
#include "Main/Config/DailyAchievementsTaskType.h"

namespace game {

struct DailyAchievementsTaskInfo {
  std::string Title;
  std::string Description;
  DailyAchievementsTaskType TaskType = DailyAchievementsTaskType::ServeCustomers;
  int32_t Goal = 0;
  int32_t Reward = 0;
  DailyAchievementsTaskCategory Category = DailyAchievementsTaskCategory::A;
};

}  // namespace game
