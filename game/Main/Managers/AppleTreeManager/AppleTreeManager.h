#pragma once
// The apple tree and its cool-down. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class AppleTreeManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleTreeManager, "Game.Managers.AppleTreeManager")
