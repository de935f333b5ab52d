/*
 * Works out a particle view's playing time and raises its COMPLETE.
 */
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void BaseParticleEffectView::DeclareFields(engine::FieldList& f) {
  f.Add("_particleSystem", &BaseParticleEffectView::_particleSystem);
}

// A duration of 1.5 s with a longest delay of 0.5 s gives 2 s; -1 makes the action set no timer.
void BaseParticleEffectView::Init(const Arguments& args) {
  (void)args;
  _timeToEnd =
      _particleSystem != nullptr ? _particleSystem->Duration() + _particleSystem->StartDelayMax() : -1.0f;
}

void BaseParticleEffectView::OnComplete() {
  COMPLETE.Invoke();
}

}  // namespace game
