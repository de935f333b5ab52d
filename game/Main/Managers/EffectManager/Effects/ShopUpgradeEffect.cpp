/*
 * Registers the ShopUpgradeEffect particle component by name; its behaviour is all inherited.
 */
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::ShopUpgradeEffect, "ShopUpgradeEffect")
