#pragma once
// The lobby's daily-task trackers: those that count in the lobby or in both.
#include "Main/Managers/DailyAchievementsManager/BaseDailyAchievementsModule.h"

namespace game {

class DailyAchievementsLobbyModule : public BaseDailyAchievementsModule {
 public:
  DailyAchievementsLobbyModule() { _trackType.push_back(DailyAchievementsTaskTrackType::Lobby); }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsLobbyModule, "Game.Lobby.DailyAchievementsLobbyModule")
