#pragma once
// The reward for linking the social-network account. Not built yet: a stand-in whose every operation logs
// that it is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class FacebookLoginRewardManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookLoginRewardManager, "Game.Managers.FacebookLoginRewardManager")
