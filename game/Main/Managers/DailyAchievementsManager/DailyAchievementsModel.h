#pragma once
// The daily tasks' saved state (profile slot DailyAchievements): the gift
// points gathered since the last gift, the gifts collected (which selects the
// next prize), today's tasks in category order, and per category the index of
// the row handed out last (-1 before the first).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Main/Managers/DailyAchievementsManager/DailyAchievementTaskModel.h"
#include "Main/Managers/Data/JsonMembers.h"

namespace game {

struct DailyAchievementsModel {
  int32_t RewardsTotalProgress = 0;
  int32_t GiftNumber = 0;
  // Shared with the trackers that count them.
  std::vector<std::shared_ptr<DailyAchievementTaskModel>> Tasks;
  std::map<DailyAchievementsTaskCategory, int32_t> TaskSchedule = {{DailyAchievementsTaskCategory::A, -1},
                                                                   {DailyAchievementsTaskCategory::B, -1},
                                                                   {DailyAchievementsTaskCategory::C, -1},
                                                                   {DailyAchievementsTaskCategory::D, -1}};

  PD_JSON_FIELDS(RewardsTotalProgress, GiftNumber, Tasks, TaskSchedule)
};

}  // namespace game
