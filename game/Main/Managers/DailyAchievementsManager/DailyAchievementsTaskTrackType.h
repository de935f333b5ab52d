#pragma once
// Where a daily-task tracker counts: in a level, in the lobby, or in both.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class DailyAchievementsTaskTrackType : int32_t {
  Restaurant = 0,
  Lobby = 1,
  Both = 2,
};

}  // namespace game

PD_ENUM_NAMES(game::DailyAchievementsTaskTrackType, "Game.Managers.DailyAchievementsTaskTrackType",
              {"Restaurant", game::DailyAchievementsTaskTrackType::Restaurant},
              {"Lobby", game::DailyAchievementsTaskTrackType::Lobby},
              {"Both", game::DailyAchievementsTaskTrackType::Both})
