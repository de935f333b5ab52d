/*
 * Init builds one tween sequence: four scale steps in place, a flight along _path, a short pause,
 * then OnComplete. The whole run lasts five zoom phases plus kTime. The max-scale particles play
 * twice, after the third scale step and on arrival. The view is the sequence's id, which is how
 * Dispose finds and kills it.
 */
#include "Main/Managers/EffectManager/Effects/AppleFlyEffect.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::TransformTweens;

void AppleFlyEffect::DeclareFields(engine::FieldList& f) {
  BaseParticleEffectView::DeclareFields(f);
  f.Add("_maxScaleParticles", &AppleFlyEffect::_maxScaleParticles);
  f.Add("_glowEffect", &AppleFlyEffect::_glowEffect);
}

void AppleFlyEffect::Init(const Arguments& args) {
  BaseParticleEffectView::Init(args);
  engine::Transform* t = GetTransform();
  // The first step tweens from the scale the view has when it starts, so the start scale is set
  // beforehand.
  t->SetLocalScale({kStartScale, kStartScale, kStartScale});
  if (_glowEffect != nullptr) _glowEffect->SetActive(true);
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.Append(TransformTweens::Scale(t, 1.0f, kEffectZoomPhaseTime).SetEase(Ease::OutQuad));
  sequence.Append(TransformTweens::Scale(t, kFirstDwnScale, kEffectZoomPhaseTime).SetEase(Ease::InOutQuad));
  sequence.Append(TransformTweens::Scale(t, kFirstUpScale, kEffectZoomPhaseTime).SetEase(Ease::InOutQuad));
  sequence.AppendCallback([this] { PlayMaxScaleParticles(); });
  sequence.Append(TransformTweens::Scale(t, 1.0f, kEffectZoomPhaseTime).SetEase(Ease::InOutQuad));
  sequence.Append(
      TransformTweens::Path(t, _path, kTime, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
          .SetEase(Ease::InQuart)
          .OnComplete([this] { PlayMaxScaleParticles(); }));
  // Join runs this scaling alongside the path tween appended just before it, both over kTime. It
  // must stay directly after that Append, or it would pair with another step; appended instead, it
  // would begin only after the flight.
  sequence.Join(TransformTweens::Scale(t, kStartScale, kTime).SetEase(Ease::InOutQuad));
  // Holds the view for one more zoom phase, so the particles started on arrival get time to show
  // before the effect ends.
  sequence.AppendInterval(kEffectZoomPhaseTime);
  sequence.AppendCallback([this] { OnComplete(); });
  sequence.SetId(this);
}

void AppleFlyEffect::PlayMaxScaleParticles() {
  if (_maxScaleParticles != nullptr) _maxScaleParticles->Play();
}

void AppleFlyEffect::Dispose() {
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
}

}  // namespace game

PD_COMPONENT(game::AppleFlyEffect, "AppleFlyEffect")
