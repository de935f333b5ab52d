/*
 * Registers SunClickEffect by name; playing the particles is left to the base.
 */
#include "Main/Managers/EffectManager/Effects/SunClickEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::SunClickEffect, "SunClickEffect")
