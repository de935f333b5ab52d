#pragma once
// The visual effects and fly-to-HUD animations. Not built yet: a stand-in
// whose every operation logs that it is missing (PendingService.h).
#include "Main/Core/PendingService.h"

namespace game {

class EffectManager final : public PendingService {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectManager, "Game.Managers.EffectManager")
