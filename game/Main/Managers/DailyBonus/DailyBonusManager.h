#pragma once
// The daily bonus calendar. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h). Not final: tests stand a built one in.
#include "Main/Core/PendingManager.h"

namespace game {

class DailyBonusManager : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyBonusManager, "Game.Managers.DailyBonusManager")
