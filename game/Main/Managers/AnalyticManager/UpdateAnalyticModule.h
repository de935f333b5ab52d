#pragma once
// The analytics of the update-check state: its slow-start marks.
#include "Main/Managers/AnalyticManager/CheckSlowAnalyticModule.h"

namespace game {

class UpdateAnalyticModule final : public CheckSlowAnalyticModule {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UpdateAnalyticModule, "Game.Analytic.UpdateAnalyticModule")
