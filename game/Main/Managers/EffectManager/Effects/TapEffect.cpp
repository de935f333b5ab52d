/*
 * Enters TapEffect in the component registry; the base view does the playing.
 */
#include "Main/Managers/EffectManager/Effects/TapEffect.h"

#include "engine/Resources/ComponentRegistry.h"

PD_COMPONENT(game::TapEffect, "TapEffect")
