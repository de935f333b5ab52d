/*
 * Selects the boosters that convert to SecondChanceBoosterTask; the base class listens and
 * compares.
 */
#pragma once
// The achievement tracker of SecondChanceBoosterTask.
#include "Restaurant/Achievements/BaseBoosterAchievementTask.h"

namespace game {

class SecondChanceBoosterAchievementTask : public BaseBoosterAchievementTask {
 public:
  SecondChanceBoosterAchievementTask() {
    // The one value that sets this tracker apart from its sibling booster trackers.
    _achievementsTaskType = AchievementsTaskType::SecondChanceBoosterTask;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SecondChanceBoosterAchievementTask, "Game.Restaurant.SecondChanceBoosterAchievementTask")
