/*
 * Selects the CompleteX5ComboTask steps; the inherited handler ignores combo steps that map to
 * other types.
 */
#pragma once
// The achievement tracker of CompleteX5ComboTask.
#include "Restaurant/Achievements/BaseCompleteComboAchievementTask.h"

namespace game {

class CompleteComboX5AchievementTask : public BaseCompleteComboAchievementTask {
 public:
  // Set at construction, so it is in place before Subscribe can deliver a step.
  CompleteComboX5AchievementTask() { _achievementsTaskType = AchievementsTaskType::CompleteX5ComboTask; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CompleteComboX5AchievementTask, "Game.Restaurant.CompleteComboX5AchievementTask")
