#pragma once
// The achievements and their task trackers. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include <string>

#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"

namespace game {

class AchievementsManager final : public PendingManager {
 public:
  // An achievement's reward was collected (the task name).
  OneListener<std::string> COLLECT_TASK;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementsManager, "Game.Managers.AchievementsManager")
