#pragma once
// The live-ops calendar and the running events. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class LiveOpsManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LiveOpsManager, "Game.Managers.LiveOpsManager")
