#pragma once
// The ice-cream mark at an order's timer (UI): it fades in over 0.1 s after
// 0.1 s, stays for the booster's time and ends the effect 10.1 s after the
// start. The level HUD keeps its action and disposes it sooner when it must.
#include "Main/Managers/EffectManager/Effects/BaseParticleEffectView.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IceCreamEffect : public BaseParticleEffectView {
 public:
  static constexpr float kTime = 10.0f;
  static constexpr float kDelay = 0.1f;

  void Init(const Arguments& args) override;
  // Kills the tweens whose id is the view.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override { Dispose(); }

 private:
  engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IceCreamEffect, "Game.Managers.IceCreamEffect")
