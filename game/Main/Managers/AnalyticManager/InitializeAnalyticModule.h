#pragma once
// The analytics events of the initialisation state. Not built yet: adding it logs
// one warning and it does nothing else (PendingModule.h).
#include "Main/Core/PendingModule.h"

namespace game {

class InitializeAnalyticModule final : public PendingModule {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InitializeAnalyticModule, "Game.Analytic.InitializeAnalyticModule")
