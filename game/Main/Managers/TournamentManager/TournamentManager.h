#pragma once
// The simulated tournament. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class TournamentManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TournamentManager, "Game.Managers.TournamentManager")
