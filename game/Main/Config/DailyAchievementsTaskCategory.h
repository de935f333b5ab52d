#pragma once
// The four groups daily tasks are drawn from.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class DailyAchievementsTaskCategory : int32_t {
  A = 0,
  B = 1,
  C = 2,
  D = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::DailyAchievementsTaskCategory, "Game.Config.DailyAchievementsTaskCategory",
              {"A", game::DailyAchievementsTaskCategory::A}, {"B", game::DailyAchievementsTaskCategory::B},
              {"C", game::DailyAchievementsTaskCategory::C}, {"D", game::DailyAchievementsTaskCategory::D})
