/*
 * Selects the CompleteX4ComboTask steps; subscribing and matching are inherited from the combo
 * base.
 */
#pragma once
// The achievement tracker of CompleteX4ComboTask.
#include "Restaurant/Achievements/BaseCompleteComboAchievementTask.h"

namespace game {

class CompleteComboX4AchievementTask : public BaseCompleteComboAchievementTask {
 public:
  // Must differ from the sibling combo trackers, or both would count the same step.
  CompleteComboX4AchievementTask() { _achievementsTaskType = AchievementsTaskType::CompleteX4ComboTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CompleteComboX4AchievementTask, "Game.Restaurant.CompleteComboX4AchievementTask")
