/*
 * Supplies the achievement type that the inherited handler compares with each combo step reached.
 */
#pragma once
// The achievement tracker of CompleteX3ComboTask.
#include "Restaurant/Achievements/BaseCompleteComboAchievementTask.h"

namespace game {

class CompleteComboX3AchievementTask : public BaseCompleteComboAchievementTask {
 public:
  // Base field, so it is set in the body, not in an initializer list.
  CompleteComboX3AchievementTask() { _achievementsTaskType = AchievementsTaskType::CompleteX3ComboTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CompleteComboX3AchievementTask, "Game.Restaurant.CompleteComboX3AchievementTask")
