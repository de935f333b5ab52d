/*
 * Keeps the knife moving through a chain of tweens: StrokeTo starts a turn and a move together,
 * and the end of the move starts the opposite stroke. Enabling the view starts the chain towards
 * _knifeEnd; disabling it breaks the chain by killing both tweens through their shared id.
 */
#include "Restaurant/Level/Modules/Effects/KnifeAnimationEffectView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void KnifeAnimationEffectView::OnComponentEnabled() {
  StrokeTo(true);
}

void KnifeAnimationEffectView::OnComponentDisabled() {
  if (_knife != nullptr) engine::Tweens::Kill(_knife, false);
}

void KnifeAnimationEffectView::StrokeTo(bool toEnd) {
  engine::Transform* target = toEnd ? _knifeEnd : _knifeStart;
  if (_knife == nullptr || target == nullptr || !(_speed > 0)) return;
  engine::TransformTweens::LocalRotate(_knife, target->LocalEulerAngles(), _speed, engine::RotateMode::Shortest)
      .SetId(_knife);
  // Only the move carries the callback, since one on the turn as well would start the next stroke
  // twice. The callback captures this, so the chain relies on being killed when the view is
  // disabled.
  engine::TransformTweens::LocalMove(_knife, target->LocalPosition(), _speed)
      .SetId(_knife)
      .OnComplete([this, toEnd] { StrokeTo(!toEnd); });
}

void KnifeAnimationEffectView::DeclareFields(engine::FieldList& f) {
  f.Add("_knife", &KnifeAnimationEffectView::_knife);
  f.Add("_knifeStart", &KnifeAnimationEffectView::_knifeStart);
  f.Add("_knifeEnd", &KnifeAnimationEffectView::_knifeEnd);
  f.Add("_speed", &KnifeAnimationEffectView::_speed);
}

}  // namespace game

PD_COMPONENT(game::KnifeAnimationEffectView, "KnifeAnimationEffectView")
