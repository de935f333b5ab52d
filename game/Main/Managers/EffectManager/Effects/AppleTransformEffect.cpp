/*
 * Registers AppleTransformEffect as a component; its behaviour is inherited from
 * PlayingParticleEffectView.
 */
#include "Main/Managers/EffectManager/Effects/AppleTransformEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::AppleTransformEffect, "AppleTransformEffect")
