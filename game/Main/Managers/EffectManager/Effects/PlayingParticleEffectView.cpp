/*
 * Starts the particle system after the base Init; with no system set, only the base part runs.
 */
#include "Main/Managers/EffectManager/Effects/PlayingParticleEffectView.h"

#include "engine/Particles/ParticleSystem.h"

namespace game {

void PlayingParticleEffectView::Init(const Arguments& args) {
  BaseParticleEffectView::Init(args);
  if (_particleSystem != nullptr) _particleSystem->Play();
}

}  // namespace game
