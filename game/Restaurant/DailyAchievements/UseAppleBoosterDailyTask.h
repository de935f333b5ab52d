#pragma once
// Daily task tracker (Restaurant): every apple booster used.
#include "Restaurant/DailyAchievements/BaseUseBoosterDailyTask.h"

namespace game {

class UseAppleBoosterDailyTask : public BaseUseBoosterDailyTask {
 public:
  UseAppleBoosterDailyTask() { TargetBoosterType = {BoosterType::Apple}; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UseAppleBoosterDailyTask, "Game.Restaurant.UseAppleBoosterDailyTask")
