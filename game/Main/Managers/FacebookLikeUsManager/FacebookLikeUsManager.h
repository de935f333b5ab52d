#pragma once
// The social-network like prompt. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class FacebookLikeUsManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookLikeUsManager, "Game.Managers.FacebookLikeUsManager")
