#pragma once
// The gift for a player who comes back after a while. Not built yet: a stand-in whose every operation logs
// that it is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class WelcomeBackGiftManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WelcomeBackGiftManager, "Game.Managers.WelcomeBackGiftManager")
