/*
 * Plays a looping-free entrance on a small widget and puts it back to its starting pose when it is
 * switched off. All tweens carry the view itself as their id, so one Kill stops the whole set.
 * PlayAnimation sets no starting values and relies on ResetAnimation having run first.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/TimeToUpgradeView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"

namespace game {

void TimeToUpgradeView::DeclareFields(engine::FieldList& f) {
  f.Add("_transformFork", &TimeToUpgradeView::_transformFork);
  f.Add("_transformSpoon", &TimeToUpgradeView::_transformSpoon);
  f.Add("_canvasGroup", &TimeToUpgradeView::_canvasGroup);
}

void TimeToUpgradeView::OnComponentEnabled() {
  ResetAnimation();
  // Without this it would stay transparent: the popup has nobody else to start it.
  PlayAnimation();
}

void TimeToUpgradeView::OnComponentDisabled() {
  ResetAnimation();
}

void TimeToUpgradeView::ResetAnimation() {
  // The tweens must stop before the pose is written, or they would go on changing it.
  engine::Tweens::Kill(this);
  if (engine::Object::IsAlive(_canvasGroup)) _canvasGroup->SetAlpha(0);
  GetTransform()->SetLocalScale(engine::Vector3::One() * kStarScale);
  for (engine::Transform* part : {_transformFork, _transformSpoon})
    if (engine::Object::IsAlive(part)) part->SetLocalEulerAngles(engine::Vector3());
}

void TimeToUpgradeView::PlayAnimation() {
  // A repeated call replaces the running tweens instead of stacking a second set on the same
  // transforms.
  engine::Tweens::Kill(this);
  if (engine::Object::IsAlive(_canvasGroup)) engine::UiTweens::Fade(_canvasGroup, 1.0f, kDuration).SetId(this);
  engine::TransformTweens::Scale(GetTransform(), 1.0f, kDuration).SetId(this);
  // The fork is punched by +90 degrees about z and the spoon by -90, so they swing in opposite
  // directions. Either part may be absent without stopping the other.
  if (engine::Object::IsAlive(_transformFork))
    engine::TransformTweens::PunchRotation(_transformFork, engine::Vector3(0, 0, kPunch), kDurationPunch, kVibrato, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(this);
  if (engine::Object::IsAlive(_transformSpoon))
    engine::TransformTweens::PunchRotation(_transformSpoon, engine::Vector3(0, 0, -kPunch), kDurationPunch, kVibrato,
                                           1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(this);
}

}  // namespace game

PD_COMPONENT(game::TimeToUpgradeView, "TimeToUpgradeView")
