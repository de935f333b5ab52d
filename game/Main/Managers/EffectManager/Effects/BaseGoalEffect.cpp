/*
 * Moves a pooled goal icon along a path and plays its landing. Init has to come first, because it
 * creates the delayer that schedules every landing and kills tweens left from the previous use.
 * Move, MoveWithAnimation and ScaleAndMove each start a path tween and, through After, a delayed
 * step of the same length; the two run side by side, so the times passed to them must agree. The
 * step leads to FlyEnd, which pulses the icon and schedules COMPLETE.
 */
#include "Main/Managers/EffectManager/Effects/BaseGoalEffect.h"

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace game {

using engine::TransformTweens;
using engine::Tweens;

void BaseGoalEffect::DeclareFields(engine::FieldList& f) {
  f.Add("_imageOverride", &BaseGoalEffect::_imageOverride);
  f.Add("_canvasGroup", &BaseGoalEffect::_canvasGroup);
  f.Add("_effects", &BaseGoalEffect::_effects);
  f.Add("_effectImage", &BaseGoalEffect::_effectImage);
}

void BaseGoalEffect::DeclareScaleFields(engine::FieldList& f) {
  f.Add("_startScale", &BaseGoalEffect::_startScale);
  f.Add("_endScale", &BaseGoalEffect::_endScale);
}

// Reads _path for the start position, so the path must be set before this call; with an empty path
// the view stays where it is. Both ids are killed because MoveWithAnimation tags its tween with
// the view and the other tweens use the transform.
void BaseGoalEffect::Init() {
  _timerDelayer = std::make_unique<TimerDelayer>();
  Tweens::Kill(GetTransform(), false, engine::TweenMatch::Id);
  Tweens::Kill(this, false, engine::TweenMatch::Id);
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1.0f);
  GetTransform()->SetLocalScale({kMinScale, kMinScale, kMinScale});
  if (!_path.empty()) SetPosition(_path.front());
}

void BaseGoalEffect::Update() {
  if (_timerDelayer) _timerDelayer->Tick();
}

void BaseGoalEffect::SetSprite(std::shared_ptr<AsyncSprite> sprite, bool isActiveEffects) {
  if (_imageOverride != nullptr) _imageOverride->SetAsyncSprite(std::move(sprite));
  SetEffects(isActiveEffects);
}

void BaseGoalEffect::SetEffects(bool isActive) {
  for (engine::GameObject* effect : _effects)
    if (effect != nullptr) effect->SetActive(isActive);
}

// The step is called through a member pointer, so a virtual one such as FlyEnd or PlaySound runs
// the subclass's override.
void BaseGoalEffect::After(float seconds, void (BaseGoalEffect::*step)()) {
  if (_timerDelayer) _timerDelayer->DelayAction(seconds, step, this);
}

void BaseGoalEffect::MovePath(const Positions& path, float time, engine::Ease ease, float delay) {
  engine::Transform* t = GetTransform();
  TransformTweens::Path(t, path, time, engine::PathType::Linear, engine::PathMode::TopDown2D, 10)
      .SetEase(ease)
      .SetDelay(delay)
      .SetId(t);
}

// The path starts at once whatever scaleDelay is, and the landing is timed from the path alone.
void BaseGoalEffect::ScaleAndMove(const Positions& path, float scaleDelay, float time,
                                  void (BaseGoalEffect::*landing)()) {
  engine::Transform* t = GetTransform();
  t->SetLocalScale(_startScale);
  TransformTweens::Scale(t, _endScale, kTimeScale).SetDelay(scaleDelay).SetId(t);
  MovePath(path, time, engine::Ease::Linear);
  After(time, landing);
}

void BaseGoalEffect::Move(const Positions& path, float time, engine::Ease ease) {
  MovePath(path, time, ease);
  After(time, &BaseGoalEffect::FlyEnd);
}

void BaseGoalEffect::MoveWithAnimation(const Positions& path) {
  TransformTweens::Path(GetTransform(), path, kTime, engine::PathType::Linear, engine::PathMode::TopDown2D,
                        10)
      .SetEase(kAnimation)
      .SetId(this);
  // PlaySound calls FlyEnd itself, so the landing happens once, at 1 s, and COMPLETE follows at
  // 1.4 s.
  After(kTime, &BaseGoalEffect::PlaySound);
}

// Two yoyo loops of 0.2 s take the scale from 0.47 to 0.7 and back, while the flash image goes
// from clear to white and back.
void BaseGoalEffect::FlyEnd() {
  engine::Transform* t = GetTransform();
  t->SetLocalScale({kMinScale, kMinScale, kMinScale});
  TransformTweens::Scale(t, kMaxScale, kTimeScale).SetLoops(kCountLoop, engine::LoopType::Yoyo).SetId(t);
  if (_effectImage != nullptr) {
    _effectImage->GetGameObject()->SetActive(true);
    _effectImage->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    engine::UiTweens::ColorTo(_effectImage, engine::Color::White(), kTimeScale)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(kCountLoop, engine::LoopType::Yoyo)
        .SetId(t);
  }
  // Matches the two 0.2 s loops, so COMPLETE comes at 0.4 s, when the pulse is over.
  After(2.0f * kTimeScale, &BaseGoalEffect::FireComplete);
}

void BaseGoalEffect::PlaySound() {
  FlyEnd();
  FireSoundPlay(SoundType);
}

// Also runs whenever the component is disabled, possibly before Init, hence the check on the
// delayer. Dropping the delayed calls keeps a pending landing from starting on a view already back
// in its pool.
void BaseGoalEffect::Dispose() {
  if (_timerDelayer) _timerDelayer->Dispose();
  Tweens::Kill(this, false, engine::TweenMatch::Id);
  Tweens::Kill(GetTransform(), false, engine::TweenMatch::Id);
  if (_imageOverride != nullptr) _imageOverride->SetAsyncSprite(nullptr);
}

}  // namespace game
