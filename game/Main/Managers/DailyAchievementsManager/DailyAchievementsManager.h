#pragma once
// The daily tasks and their trackers. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class DailyAchievementsManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsManager, "Game.Managers.DailyAchievementsManager")
