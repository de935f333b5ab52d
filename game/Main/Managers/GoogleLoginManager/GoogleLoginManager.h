#pragma once
// The platform account sign-in. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class GoogleLoginManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GoogleLoginManager, "Game.Managers.GoogleLoginManager")
