#pragma once
// The ice cream of the ice-cream booster flying from the HUD to an order
// (UI): the same flight as the apple's.
#include "Main/Managers/EffectManager/Effects/AppleFlyEffect.h"

namespace game {

class IceCreamFlyEffect : public AppleFlyEffect {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IceCreamFlyEffect, "Game.Managers.IceCreamFlyEffect")
