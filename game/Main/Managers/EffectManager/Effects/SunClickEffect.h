#pragma once
// World-space particles: sparkles on an upgraded kitchen tool.
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

namespace game {

class SunClickEffect : public PlayingParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SunClickEffect, "Game.Managers.SunClickEffect")
