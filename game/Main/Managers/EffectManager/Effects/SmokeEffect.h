#pragma once
// World-space particles: smoke where a dish was thrown away.
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

namespace game {

class SmokeEffect : public PlayingParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SmokeEffect, "Game.Managers.SmokeEffect")
