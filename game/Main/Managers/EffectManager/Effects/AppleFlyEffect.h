#pragma once
// The apple of the apple booster flying from the HUD to an order (UI): it
// pops in (0.4 → 1 → 0.8 → 2 → 1, a quarter second each, with a burst at the
// largest), flies along its path in 0.7 s while shrinking back to 0.4 (a
// second burst on arrival) and ends a quarter second later: 1.95 s in all.
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class AppleFlyEffect : public BaseParticleEffectView {
 public:
  static constexpr float kTime = 0.7f;
  static constexpr float kEffectZoomPhaseTime = 0.25f;
  static constexpr float kStartScale = 0.4f;
  static constexpr float kFirstDwnScale = 0.8f;
  static constexpr float kFirstUpScale = 2.0f;

  void Init(const Arguments& args) override;
  // Kills the tweens whose id is the view.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override { Dispose(); }

 private:
  void PlayMaxScaleParticles();

  engine::ParticleSystem* _maxScaleParticles = nullptr;
  engine::GameObject* _glowEffect = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleFlyEffect, "Game.Managers.AppleFlyEffect")
