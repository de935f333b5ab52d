#pragma once
// The burst over a chest that just opened on the map, at the chest's world
// position (the chest-after particles, above the UI). It ends when the burst
// reports its end, or after the burst's own duration; the map's chest
// sequence runs its steps after it.
//
//   auto sequence = std::make_shared<ShowChestOnMapAction>(chestView->GetTransform()->Position());
//   sequence->AddAction(...);
#include "Main/Managers/EffectManager/Effects/ChestAfterEffect.h"
#include "Main/Managers/EffectManager/Effects/ParticleTransformAction.h"
#include "engine/Math/Vector3.h"

namespace game {

class ShowChestOnMapAction : public ParticleTransformAction<ChestAfterEffect> {
 public:
  explicit ShowChestOnMapAction(const engine::Vector3& position) : ParticleTransformAction({position}) {}
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShowChestOnMapAction, "Game.Effects.ShowChestOnMapAction")
