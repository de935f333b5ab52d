/*
 * Draws the bar from its model and plays one move between two levels with tweens. OnApplyModel
 * takes over the dot sprites; OnModelChanged clears running tweens, puts the moved parts back at
 * rest, restarts the gift box loop, draws FromLevel and only then starts the move. The slider's
 * value is the state the parts share: the slide changes it and UpdateDots derives the dots from
 * it. Small helpers build the single tweens, and the level moves combine them into sequences.
 */
#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"

#include <algorithm>
#include <utility>

#include "Main/UI/ImageOverride.h"
#include "Main/Utils/TweenRecipes.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"

namespace game {

namespace {

const engine::Vector3 kOne(1.0f, 1.0f, 1.0f);
const engine::Vector3 kZero(0.0f, 0.0f, 0.0f);

void SetScale(engine::Transform* transform, const engine::Vector3& scale) {
  if (engine::Object::IsAlive(transform)) transform->SetLocalScale(scale);
}

}  // namespace

// The gift box loop counts as well, so with a gift box in place this stays true between moves.
bool FoodTruckProgressView::IsAnimating() const {
  return engine::Tweens::IsTweening(GetTransform());
}

engine::RectTransform* FoodTruckProgressView::PinRect() const {
  return engine::Object::IsAlive(_pinImage) ? _pinImage->GetGameObject()->GetRectTransform() : nullptr;
}

void FoodTruckProgressView::KillTweens() {
  engine::Tweens::Kill(GetTransform());
}

void FoodTruckProgressView::OnApplyModel(FoodTruckProgressModel* model) {
  BehaviourWithModel<FoodTruckProgressModel>::OnApplyModel(model);
  // A null model leaves the earlier sprites in place.
  if (model != nullptr) {
    _lockedDot = model->LockedDot;
    _currentDot = model->CurrentDot;
    _completedDot = model->CompletedDot;
  }
  KillTweens();
  RestoreAnimatedTransforms();
}

void FoodTruckProgressView::OnModelChanged(FoodTruckProgressModel* model) {
  // The kill has to come first: the gift box loop and the move share one id, so a later kill would
  // stop what was just started.
  KillTweens();
  RestoreAnimatedTransforms();
  DoGiftboxAnimation();
  // Drawn at FromLevel even if a move has already been played, so a further change with the flag
  // still set plays the move again from its start.
  ChangeCurrentLevelImmediatly(model->FromLevel());
  if (model->State != FoodTruckAnimationState::Static && model->IsTimeToAnimate)
    AnimateLevelsTransition(model->State);
}

void FoodTruckProgressView::OnComponentDisabled() {
  KillTweens();
}

void FoodTruckProgressView::RestoreAnimatedTransforms() {
  engine::RectTransform* pin = PinRect();
  const bool giftBox = engine::Object::IsAlive(_giftBox);
  // The rest places are taken before the first move; a move cut short
  // (a model change mid-jump) would otherwise leave them raised, and the
  // next jump would start from there.
  if (!_hasRestPositions) {
    if (pin != nullptr) _pinRestPosition = pin->AnchoredPosition();
    if (giftBox) _giftBoxRestPosition = _giftBox->AnchoredPosition();
    _hasRestPositions = true;
  }
  for (ImageOverride* dot : _dots) {
    if (engine::Object::IsAlive(dot)) SetScale(dot->GetTransform(), kOne);
  }
  if (pin != nullptr) {
    pin->SetLocalScale(kOne);
    pin->SetAnchoredPosition(_pinRestPosition);
  }
  if (giftBox) {
    _giftBox->SetLocalScale(kOne);
    _giftBox->SetAnchoredPosition(_giftBoxRestPosition);
  }
}

void FoodTruckProgressView::DoGiftboxAnimation() {
  if (!engine::Object::IsAlive(_giftBox)) return;
  engine::Sequence loop = engine::Tweens::CreateSequence();
  loop.Append(TweenRecipes::CartoonJumpUpAnchored(_giftBox, kGiftBoxJumpHeight, kPinJumpTime, kJellyPower));
  loop.AppendInterval(kGiftBoxPause);
  loop.SetLoops(-1, engine::LoopType::Restart).SetId(GetTransform());
}

void FoodTruckProgressView::ChangeCurrentLevelImmediatly(int level) {
  if (engine::Object::IsAlive(_progressSlider))
    _progressSlider->SetValueWithoutNotify(static_cast<float>(level));
  UpdateDots();
  // Covers a bar without a slider, where UpdateDots leaves the dots alone.
  SetCurrentDot(level);
}

void FoodTruckProgressView::SetDot(int index, const std::shared_ptr<AsyncSprite>& sprite) {
  if (index < 0 || index >= static_cast<int>(_dots.size())) return;
  ImageOverride* dot = _dots[static_cast<size_t>(index)];
  if (engine::Object::IsAlive(dot)) dot->SetAsyncSprite(sprite);
}

void FoodTruckProgressView::UpdateDots() {
  if (!engine::Object::IsAlive(_progressSlider)) return;
  const float value = _progressSlider->Value();
  // At a value of 2 the first dot is completed, the second current and the rest locked. At 2.5 the
  // first two are completed and none is current, as only an exact whole value matches.
  for (int i = 0; i < static_cast<int>(_dots.size()); ++i) {
    const float level = static_cast<float>(i + 1);
    SetDot(i, value > level ? _completedDot : value == level ? _currentDot : _lockedDot);
  }
}

void FoodTruckProgressView::SetCurrentDot(int level) {
  // Levels out of range land on the nearest end: 0 gives index 0 and 7 gives index 4.
  SetDot(std::clamp(level - 1, 0, FoodTruckProgressModel::kMaxLevel - 1), _currentDot);
}

void FoodTruckProgressView::AnimateLevelsTransition(FoodTruckAnimationState state) {
  switch (state) {
    case FoodTruckAnimationState::Completed:
      CompleteProgress();
      break;
    case FoodTruckAnimationState::LevelFallAnimation:
      AnimateLevelFalling(Model()->ToLevel());
      break;
    case FoodTruckAnimationState::LevelUpAnimation:
      AnimateLevelUp(Model()->ToLevel());
      break;
    case FoodTruckAnimationState::Static:
      break;
  }
}

void FoodTruckProgressView::AnimateLevelUp(int toLevel, std::function<void()> onComplete) {
  // An equal level returns before anything is built, so onComplete is not called.
  if (Model() == nullptr || toLevel == Model()->FromLevel()) return;
  const int fromLevel = Model()->FromLevel();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  // The slide starts from the jump's onJump callback and runs outside this sequence; the pin sits
  // on the slider's handle and so travels while it jumps. For a move from 2 to 3, dot 3 becomes
  // current when the slide ends and shakes on landing.
  sequence.Append(DoPinJump(
      [this, toLevel] { DoProgressSliding(toLevel).OnComplete([this, toLevel] { SetCurrentDot(toLevel); }); },
      [this, toLevel] { DoShakeLevelDot(toLevel); }));
  sequence.Join(DoShakeLevelDot(fromLevel));
  // Waits for the jump and the first dot's shake, not for the slide or the landing shake, which
  // run on their own.
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  sequence.SetId(GetTransform());
}

void FoodTruckProgressView::AnimateLevelFalling(int toLevel, std::function<void()> onComplete) {
  if (Model() == nullptr || toLevel == Model()->FromLevel()) return;
  // Not part of the sequence: the 0.3 s hide runs alongside the 0.75 s slide, so the pin is gone
  // before the slide ends and the rise begins. The whole fall takes 1.25 s.
  DoHidePin();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.Append(DoProgressSliding(toLevel));
  sequence.AppendCallback([this, toLevel] { SetCurrentDot(toLevel); });
  sequence.Append(DoRisePin());
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  sequence.SetId(GetTransform());
}

void FoodTruckProgressView::CompleteProgress() {
  // The dots are set directly, since the slider's value cannot mark the last one completed: at 5,
  // UpdateDots would give dot 5 the current sprite.
  for (int i = 0; i < static_cast<int>(_dots.size()); ++i) SetDot(i, _completedDot);
  DoHidePin();
}

engine::Tween FoodTruckProgressView::DoProgressSliding(int level) {
  engine::Slider* slider = _progressSlider;
  // An empty wait of the same length keeps the timing of the sequence around it.
  if (!engine::Object::IsAlive(slider)) return engine::Tweens::CreateSequence().AppendInterval(kSlidingTime);
  // The id is set here too because a level up starts this tween outside its sequence, where
  // KillTweens would otherwise miss it.
  return engine::Tweens::To([slider] { return slider->Value(); },
                            [slider](float value) { slider->SetValueWithoutNotify(value); },
                            static_cast<float>(level), kSlidingTime)
      .SetEase(_slidingEase)
      .OnUpdate([this] { UpdateDots(); })
      .SetTarget(slider)
      .SetId(GetTransform());
}

engine::Tween FoodTruckProgressView::DoHidePin() {
  engine::RectTransform* pin = PinRect();
  if (pin == nullptr) return engine::Tweens::CreateSequence().AppendInterval(kPinHideTime);
  pin->SetLocalScale(kOne);
  return engine::TransformTweens::Scale(pin, kZero, kPinHideTime).SetEase(_pinHideEase).SetId(GetTransform());
}

engine::Sequence FoodTruckProgressView::DoRisePin() {
  engine::Sequence rise = engine::Tweens::CreateSequence();
  engine::RectTransform* pin = PinRect();
  if (pin == nullptr) return rise.AppendInterval(kPinRiseTime);
  // Zeroed when the rise's turn comes, not while the sequence is being built, because the hide has
  // yet to shrink the pin at that point.
  rise.AppendCallback([this] { SetScale(PinRect(), kZero); });
  rise.Append(engine::TransformTweens::Scale(pin, kOne, kPinRiseTime).SetEase(_pinRiseEase));
  rise.SetId(GetTransform());
  return rise;
}

engine::Tween FoodTruckProgressView::DoShakeLevelDot(int level) {
  const int index = level - 1;
  if (index < 0 || index >= static_cast<int>(_dots.size()) ||
      !engine::Object::IsAlive(_dots[static_cast<size_t>(index)]))
    return engine::Tweens::CreateSequence().AppendInterval(kShakeTime);
  return engine::TransformTweens::ShakeScale(_dots[static_cast<size_t>(index)]->GetTransform(), kShakeTime,
                                             kShakeStrength, kShakeVibrato, kShakeRandomness, true)
      .SetId(GetTransform());
}

engine::Sequence FoodTruckProgressView::DoPinJump(std::function<void()> onJump,
                                                  std::function<void()> onLanding) {
  return TweenRecipes::CartoonJumpUpAnchored(PinRect(), kPinJumpHeight, kPinJumpTime, kJellyPower,
                                             std::move(onJump), std::move(onLanding));
}

// The dot sprites and rest positions are left out: they are filled at run time, from the model and
// from the parts' own places.
void FoodTruckProgressView::DeclareFields(engine::FieldList& f) {
  f.Add("_slidingEase", &FoodTruckProgressView::_slidingEase);
  f.Add("_pinRiseEase", &FoodTruckProgressView::_pinRiseEase);
  f.Add("_pinHideEase", &FoodTruckProgressView::_pinHideEase);
  f.Add("_progressSlider", &FoodTruckProgressView::_progressSlider);
  f.Add("_pinImage", &FoodTruckProgressView::_pinImage);
  f.Add("_dots", &FoodTruckProgressView::_dots);
  f.Add("_giftBox", &FoodTruckProgressView::_giftBox);
}

}  // namespace game

PD_COMPONENT(game::FoodTruckProgressView, "FoodTruckProgressView")
