#pragma once
// Daily task tracker (Restaurant): every x5 combo step of the level.
#include "Restaurant/DailyAchievements/BaseCompleteComboDailyTask.h"

namespace game {

class CompleteX5ComboDailyTask : public BaseCompleteComboDailyTask {
 public:
  CompleteX5ComboDailyTask() { TargetType = GameParam::ComboDishes3; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CompleteX5ComboDailyTask, "Game.Restaurant.CompleteX5ComboDailyTask")
