#pragma once
// The daily tasks: the three gifts for completing tasks and the tasks of each
// category (the whole daily-task range makes one record).
#include <map>
#include <vector>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/DailyAchievementsTaskInfo.h"

namespace game {

struct DailyAchievementsInfo {
  std::vector<EntityList> GiftsPrizes;  // three lists of one entity each
  std::map<DailyAchievementsTaskCategory, std::vector<DailyAchievementsTaskInfo>>
      TasksInfo;  // A to D, always present

  static DailyAchievementsInfo Parse(const ConfigRows& values);
};

}  // namespace game
