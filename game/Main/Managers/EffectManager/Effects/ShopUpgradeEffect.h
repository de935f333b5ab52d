#pragma once
// World-space particles: sparkles on a bought upgrade.
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

namespace game {

class ShopUpgradeEffect : public PlayingParticleEffectView {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopUpgradeEffect, "Game.Managers.ShopUpgradeEffect")
