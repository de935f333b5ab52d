/*
 * Makes SmokeEffect available by name to the component registry, adding no behaviour.
 */
#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::SmokeEffect, "SmokeEffect")
