#include "Main/UI/Windows/WindowAnimator.h"

#include "engine/Scene/Transform.h"
#include "engine/Tween/Eases.h"

namespace game {

void WindowAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (!IsViewActive()) {
    ++_generation;
    FireScaleAnimationCompleted();
    return;
  }
  Restart();
  _duration = kBaseDuration();
  _durationClose = kBaseDurationClose();
  if (IsUnit(source)) {
    Start(AnimateButtons(false, _duration));
    Start(HideAnimationInternal(source, target));
  } else {
    Start(ShowAnimationInternal(source, target));
  }
}

engine::Routine WindowAnimator::ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  const float duration = _duration;
  engine::Transform* transform = _transform.Get();
  if (transform == nullptr) co_return;
  transform->SetLocalScale(source);
  MoveAll(0.0f, true);
  const float start = Now();
  while (Now() <= start + duration) {
    const float t = (Now() - start) / duration;
    transform->SetLocalScale(source + (target - source) * engine::Eases::OutBack(t, kWindowOvershoot));
    co_yield nullptr;
    if (generation != _generation || !_transform) co_return;
  }
  transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
  if (generation != _generation) co_return;
  co_yield AnimateButtons(true, duration);
}

engine::Routine WindowAnimator::HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  const float duration = _duration;
  engine::Transform* transform = _transform.Get();
  if (transform == nullptr) co_return;
  transform->SetLocalScale(source);
  const float start = Now();
  while (Now() <= start + duration) {
    const float t = (Now() - start) / duration;
    transform->SetLocalScale(source + (target - source) * engine::Eases::InBack(t, kWindowOvershoot));
    co_yield nullptr;
    if (generation != _generation || !_transform) co_return;
  }
  transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
}

}  // namespace game
