#pragma once
// World-space particles: a puff on the cooking slot an instant cook filled.
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

namespace game {

class CookEndEffect : public PlayingParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookEndEffect, "Game.Managers.CookEndEffect")
