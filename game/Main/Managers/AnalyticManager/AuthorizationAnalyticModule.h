#pragma once
// The analytics events of the authorization state. Not built yet: adding it logs
// one warning and it does nothing else (PendingModule.h).
#include "Main/Core/PendingModule.h"

namespace game {

class AuthorizationAnalyticModule final : public PendingModule {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AuthorizationAnalyticModule, "Game.Analytic.AuthorizationAnalyticModule")
