/*
 * Init empties the progress image and starts a delayed fill whose completion ends the effect. The
 * tween is tagged with the view as its id, and Dispose kills by that id, so the callback cannot
 * run on a view that has been disposed.
 */
#include "Main/Managers/EffectManager/Effects/AppleEffect.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Image.h"

namespace game {

void AppleEffect::DeclareFields(engine::FieldList& f) {
  BaseParticleEffectView::DeclareFields(f);
  f.Add("_imgProgress", &AppleEffect::_imgProgress);
}

void AppleEffect::Init(const Arguments& args) {
  BaseParticleEffectView::Init(args);
  if (_imgProgress != nullptr) {
    _imgProgress->SetFillAmount(0.0f);
    // OnComplete comes about 2.45 s after Init: 1.95 s of delay plus 0.5 s of filling.
    engine::UiTweens::FillAmount(_imgProgress, 1.0f, kTime)
        .SetDelay(kDelay)
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .OnComplete([this] { OnComplete(); });
  }
  engine::Vector3 position = GetTransform()->Position();
  // Only the world z is reset; x and y keep the position the view already has.
  position.z = 0.0f;
  GetTransform()->SetPosition(position);
}

void AppleEffect::Dispose() {
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
}

}  // namespace game

PD_COMPONENT(game::AppleEffect, "AppleEffect")
