/*
 * Registers the ice-cream flight as a component; its behaviour is all inherited.
 */
#include "Main/Managers/EffectManager/Effects/IceCreamFlyEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::IceCreamFlyEffect, "IceCreamFlyEffect")
