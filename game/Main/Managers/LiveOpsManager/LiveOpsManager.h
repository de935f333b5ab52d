#pragma once
// The live-ops calendar and the running events. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"

namespace game {

class LiveOpsManager final : public PendingManager {
 public:
  // A Food Rush step was collected (the step number).
  OneListener<int> FOOD_RUSH_COLLECTED;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LiveOpsManager, "Game.Managers.LiveOpsManager")
