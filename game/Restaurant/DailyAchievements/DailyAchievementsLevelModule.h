#pragma once
// The level's daily-task trackers: those that count in a level or in both.
#include "Main/Managers/DailyAchievementsManager/BaseDailyAchievementsModule.h"

namespace game {

class DailyAchievementsLevelModule : public BaseDailyAchievementsModule {
 public:
  DailyAchievementsLevelModule() { _trackType.push_back(DailyAchievementsTaskTrackType::Restaurant); }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsLevelModule, "Game.Restaurant.DailyAchievementsLevelModule")
