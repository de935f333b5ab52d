/*
 * Draws the combo model with two images that move differently. OnModelChanged sets the circle to
 * the window's fraction at once, but only stores the chain's fraction in _factor, and FixedUpdate
 * then walks the bar toward it. The circle's pulse is the one tween here, and it is finished
 * before a new one starts and when the component is disabled.
 */
#include "Restaurant/Level/UI/Huds/Combo/ComboHudView.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace game {

void ComboHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_imgCircleProgress", &ComboHudView::_imgCircleProgress);
  f.Add("_imgComboProgress", &ComboHudView::_imgComboProgress);
}

void ComboHudView::OnApplyModel(ComboHudModel* model) {
  BaseHudWithModel::OnApplyModel(model);
  if (engine::Object::IsAlive(_imgComboProgress)) _imgComboProgress->SetFillAmount(0);
}

void ComboHudView::OnModelChanged(ComboHudModel* model) {
  const float seconds =
      model->MaxSecondsProgress > 0 ? std::clamp(model->CurrestSecondsProgress / model->MaxSecondsProgress, 0.0f, 1.0f)
                                    : 0.0f;
  if (engine::Object::IsAlive(_imgComboProgress)) _imgComboProgress->SetColor(model->Color);
  if (engine::Object::IsAlive(_imgCircleProgress)) {
    _imgCircleProgress->SetColor(model->Color);
    _imgCircleProgress->SetFillAmount(seconds);
    if (seconds >= 1) {
      // A dish was just served: the circle pulses.
      engine::Transform* circle = _imgCircleProgress->GetTransform();
      // Finishing the last pulse first brings the circle back to its rest scale, so quick dishes
      // do not pulse from a half-grown size.
      engine::Tweens::Complete(circle);
      engine::TransformTweens::Scale(circle, kPulseScale, kPulseTime)
          .SetEase(engine::Ease::Linear)
          .SetLoops(2, engine::LoopType::Yoyo)
          .SetId(this);
    }
  }
  // A chain of 3 with a wrap length of 5 gives 0.6; a wrap length of 0 gives an empty bar instead
  // of a division by zero.
  _factor = model->MaxComboProgress > 0
                ? std::clamp(static_cast<float>(model->CurrentComboProgress) / model->MaxComboProgress, 0.0f, 1.0f)
                : 0.0f;
}

void ComboHudView::FixedUpdate() {
  if (!engine::Object::IsAlive(_imgComboProgress)) return;
  const float fill = _imgComboProgress->FillAmount();
  const float step = engine::Time::FixedDeltaTime() * kLerpFactor;
  // min and max stop the bar on the target: from 0.59 with a step of 0.02 it lands on 0.6, not
  // 0.61.
  _imgComboProgress->SetFillAmount(fill < _factor ? std::min(_factor, fill + step) : std::max(_factor, fill - step));
}

void ComboHudView::OnComponentDisabled() {
  // Completed before the kill below, which alone would leave the circle stuck in mid-pulse.
  if (engine::Object::IsAlive(_imgCircleProgress)) engine::Tweens::Complete(_imgCircleProgress->GetTransform());
  engine::Tweens::Kill(this);
}

}  // namespace game

PD_COMPONENT(game::ComboHudView, "ComboHudView")
