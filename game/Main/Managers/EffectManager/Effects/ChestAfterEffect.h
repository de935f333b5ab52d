#pragma once
// World-space particles: the burst on the map after a chest opened. Its template
// plays them (on awake); Init does nothing more.
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

namespace game {

class ChestAfterEffect : public BaseParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ChestAfterEffect, "Game.Managers.ChestAfterEffect")
