/*
 * Shows one jar with its reward icons and plays either an endless jump or the rise of the rewards.
 * Awake records the resting positions, and each model change refills the icons before the state
 * picks the animation. The jump tween has the jar's rect as id and the reward sequences have the
 * view itself, so either kind can be stopped without the other.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/JarView.h"

#include "Main/Utils/TweenRecipes.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void JarView::DeclareFields(engine::FieldList& f) {
  f.Add("_jarRectTransform", &JarView::_jarRectTransform);
  f.Add("_jarRewards", &JarView::_jarRewards);
}

void JarView::Awake() {
  BehaviourWithModel::Awake();
  if (_jarRectTransform != nullptr) _originRectPosition = _jarRectTransform->AnchoredPosition();
  _startPositions.clear();
  // A missing icon still gets a zero entry, so that the indexes here match those of _jarRewards.
  for (const JarRewardStruct& reward : _jarRewards)
    _startPositions.push_back(engine::Object::IsAlive(reward.Icon) ? reward.Icon->GetTransform()->LocalPosition()
                                                                   : engine::Vector3());
}

void JarView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  engine::Tweens::Kill(this);
  if (_jarRectTransform != nullptr) engine::Tweens::Kill(_jarRectTransform);
}

void JarView::OnComponentDisabled() {
  BehaviourWithModel::OnComponentDisabled();
  engine::Tweens::Kill(this);
  // A jump can be cut off in mid-air or while squashed, so the jar is put back to its resting
  // position and normal scale for the next showing.
  if (engine::Object::IsAlive(_jarRectTransform)) {
    engine::Tweens::Kill(_jarRectTransform);
    _jarRectTransform->SetAnchoredPosition(_originRectPosition);
    _jarRectTransform->SetLocalScale(engine::Vector3::One());
  }
}

void JarView::SetJarActive(bool active) {
  if (engine::Object::IsAlive(_jarRectTransform)) _jarRectTransform->GetGameObject()->SetActive(active);
}

void JarView::OnModelChanged(JarModel* model) {
  for (const JarRewardStruct& reward : _jarRewards)
    if (engine::Object::IsAlive(reward.Icon)) reward.Icon->GetGameObject()->SetActive(false);
  SetJarActive(!model->PrizeSprites.empty());
  for (size_t i = 0; i < model->PrizeSprites.size() && i < _jarRewards.size(); ++i) {
    ImageOverride* icon = _jarRewards[i].Icon;
    if (!engine::Object::IsAlive(icon)) continue;
    icon->SetAsyncSprite(model->PrizeSprites[i]);
    icon->GetGameObject()->SetActive(true);
  }
  // Comes after the jar was switched on for its prizes, so that Complete can still hide it.
  SetState(model->State, *model);
}

// In low performance, Current and GetRewardAnimation start nothing and the jar is left as in
// NotComplete.
void JarView::SetState(JarState state, const JarModel& model) {
  switch (state) {
    case JarState::Current:
      if (!model.IsLowPerformance) AnimateJumpingJar();
      break;
    case JarState::GetRewardAnimation:
      if (!model.IsLowPerformance) GetRewardAnimation(model);
      break;
    case JarState::Complete:
      SetJarActive(false);
      break;
    case JarState::NotComplete:
      break;
  }
}

void JarView::AnimateJumpingJar() {
  if (!engine::Object::IsAlive(_jarRectTransform)) return;
  // The jump loops until it is killed; without this, a second model change in Current would set
  // two jumps on the same rect.
  engine::Tweens::Kill(_jarRectTransform);
  TweenRecipes::CartoonJumpUpAnchored(_jarRectTransform, kHeight, kJumpDuration, kJellyPower)
      .SetDelay(kJumpDelay)
      .SetLoops(kLoopInf)
      .SetId(_jarRectTransform);
}

void JarView::GetRewardAnimation(const JarModel& model) {
  // Running reward sequences are finished first, then each icon returns to its recorded position,
  // so a replay starts from the same place.
  engine::Tweens::Complete(this);
  const bool spread = model.PrizeSprites.size() >= 2;
  for (size_t i = 0; i < _jarRewards.size(); ++i) {
    ImageOverride* icon = _jarRewards[i].Icon;
    if (!engine::Object::IsAlive(icon)) continue;
    engine::Transform* transform = icon->GetTransform();
    if (i < _startPositions.size()) transform->SetLocalPosition(_startPositions[i]);
    const float half = kImageMoveDuration / 2;
    engine::Vector3 end(0, 0, 0);
    const MoveableDirection direction = _jarRewards[i].DirectionType;
    if (direction == MoveableDirection::Left || direction == MoveableDirection::Right) {
      // With two or more prizes the side icons part by kOffsetX; a single prize keeps x at 0 and
      // rises straight up. Icons with other directions end at their local origin.
      const float x = !spread ? 0.0f : (direction == MoveableDirection::Right ? kOffsetX : -kOffsetX);
      end = engine::Vector3(x, kOffsetY * 2, 0);
    }
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::TransformTweens::LocalMoveY(transform, kOffsetY, half).SetEase(engine::Ease::Linear))
        .Append(engine::TransformTweens::LocalMove(transform, end, half).SetEase(engine::Ease::Linear))
        .Append(engine::TransformTweens::Scale(transform, kScaleMaxUp, kImageScaleDuration))
        .Append(engine::TransformTweens::Scale(transform, 1.0f, kImageScaleDuration));
    // The stagger follows the slot index: with a model delay of 0.5, the third icon starts after 2
    // * 1.05 + 0.5 = 2.6 s.
    sequence.SetDelay(static_cast<float>(i) * 1.05f + model.Delay).SetId(this);
  }
}

}  // namespace game

PD_COMPONENT(game::JarView, "JarView")
