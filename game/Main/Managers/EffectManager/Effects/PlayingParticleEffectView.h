#pragma once
// A particle view whose Init plays its particles (with their children); the
// action then ends after their duration and longest start delay.
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

namespace game {

class PlayingParticleEffectView : public BaseParticleEffectView {
 public:
  void Init(const Arguments& args) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PlayingParticleEffectView, "Game.Managers.PlayingParticleEffectView")
