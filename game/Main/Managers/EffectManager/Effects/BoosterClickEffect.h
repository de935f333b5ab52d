#pragma once
// UI particles: the burst on a booster button that was used. Its template plays
// them (on awake); Init does nothing more.
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

namespace game {

class BoosterClickEffect : public BaseParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterClickEffect, "Game.Managers.BoosterClickEffect")
