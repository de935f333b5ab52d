/*
 * Registers a particle view component whose behaviour is entirely inherited.
 */
#include "Main/Managers/EffectManager/Effects/CookEndEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::CookEndEffect, "CookEndEffect")
