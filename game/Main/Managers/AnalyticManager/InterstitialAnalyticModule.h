#pragma once
// The analytics events of the interstitial state. Not built yet: adding it logs
// one warning and it does nothing else (PendingModule.h).
#include "Main/Core/PendingModule.h"

namespace game {

class InterstitialAnalyticModule final : public PendingModule {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InterstitialAnalyticModule, "Game.Analytic.InterstitialAnalyticModule")
