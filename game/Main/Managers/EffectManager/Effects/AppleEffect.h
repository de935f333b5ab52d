#pragma once
// The progress ring of the apple booster at an order (UI): it fills from
// empty to full in 0.5 s after 1.95 s (the time the apple takes to fly
// there), then ends the effect.
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

namespace engine {
class Image;
}

namespace game {

class AppleEffect : public BaseParticleEffectView {
 public:
  static constexpr float kTime = 0.5f;
  static constexpr float kDelay = 1.95f;

  void Init(const Arguments& args) override;
  // Kills the tweens whose id is the view.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override { Dispose(); }

 private:
  engine::Image* _imgProgress = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleEffect, "Game.Managers.AppleEffect")
