/*
 * Fades the mark in through its canvas group, with a second tween as the timer that ends it. Both
 * tweens carry the view as their id, so the single kill in Dispose stops them together.
 */
#include "Main/Managers/EffectManager/Effects/IceCreamEffect.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void IceCreamEffect::DeclareFields(engine::FieldList& f) {
  BaseParticleEffectView::DeclareFields(f);
  f.Add("_canvasGroup", &IceCreamEffect::_canvasGroup);
}

void IceCreamEffect::Init(const Arguments& args) {
  BaseParticleEffectView::Init(args);
  if (_canvasGroup == nullptr) return;
  _canvasGroup->SetAlpha(0.0f);
  engine::UiTweens::Fade(_canvasGroup, 1.0f, kDelay).SetDelay(kDelay).SetId(this);
  // Alpha is already 1 by now, so this tween only keeps time: 0.2 s of delay plus 9.9 s gives 10.1
  // s.
  engine::UiTweens::Fade(_canvasGroup, 1.0f, kTime - kDelay)
      .SetDelay(2.0f * kDelay)
      .SetId(this)
      .OnComplete([this] { OnComplete(); });
}

void IceCreamEffect::Dispose() {
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
}

}  // namespace game

PD_COMPONENT(game::IceCreamEffect, "IceCreamEffect")
