#pragma once
// World-space particles: a burst where the apple or ice-cream booster works on an order.
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

namespace game {

class AppleTransformEffect : public PlayingParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleTransformEffect, "Game.Managers.AppleTransformEffect")
