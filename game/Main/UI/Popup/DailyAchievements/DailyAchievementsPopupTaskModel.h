#pragma once
// One row of the daily-tasks popup: the task's row, its place in the task
// list, its count and whether its reward was taken, and its texts.
#include <string>

#include "Main/Config/DailyAchievementsTaskInfo.h"
#include "Main/Core/Observable.h"

namespace game {

class DailyAchievementsPopupTaskModel : public Observable {
 public:
  DailyAchievementsTaskInfo Info;
  int Index = 0;
  int Progress = 0;
  bool Collected = false;
  std::string LocalizationTitle;
  std::string LocalizationDescription;
  std::string LocalizationCollect;
  std::string LocalizationComplete;
  std::string LocalizationGo;
};

}  // namespace game
