#pragma once
// The base of the particle views: a burst, a sparkle, a flight of a booster
// icon. Init starts the view and works out how long it plays: the main
// duration of its particle system plus the longest start delay, or -1
// without a particle system (such a view ends itself through COMPLETE, which
// its tweens or its template's timed events raise with OnComplete).
#include "Main/Core/Arguments.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/EffectManager/BaseEffectView.h"

namespace engine {
class FieldList;
class ParticleSystem;
}  // namespace engine

namespace game {

class BaseParticleEffectView : public BaseEffectView {
 public:
  OneListener<> COMPLETE;

  float TimeToEnd() const { return _timeToEnd; }
  virtual void Init(const Arguments& args);
  // Raises COMPLETE.
  void OnComplete();

  engine::ParticleSystem* ParticleSystem() const { return _particleSystem; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  engine::ParticleSystem* _particleSystem = nullptr;
  float _timeToEnd = -1.0f;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseParticleEffectView, "Game.Managers.BaseParticleEffectView")
