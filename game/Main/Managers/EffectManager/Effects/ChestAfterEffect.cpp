/*
 * Registers ChestAfterEffect as a component; its behaviour is inherited from
 * BaseParticleEffectView.
 */
#include "Main/Managers/EffectManager/Effects/ChestAfterEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::ChestAfterEffect, "ChestAfterEffect")
