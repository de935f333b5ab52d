/*
 * Registers BoosterClickEffect as a component; its behaviour is inherited from
 * BaseParticleEffectView.
 */
#include "Main/Managers/EffectManager/Effects/BoosterClickEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::BoosterClickEffect, "BoosterClickEffect")
