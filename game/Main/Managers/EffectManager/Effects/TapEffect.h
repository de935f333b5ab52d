#pragma once
// World-space particles: a burst where the player tapped, in the lobby or the level.
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

namespace game {

class TapEffect : public PlayingParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TapEffect, "Game.Managers.TapEffect")
