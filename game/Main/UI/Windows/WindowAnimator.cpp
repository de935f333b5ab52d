/*
 * Scales a window in or out with a strong overshoot and no alpha change. DoScale leaves the
 * animating flag unset and lets StartWithoutFade choose the direction, which calls back into one
 * of the two routines here. Each routine eases, writes the exact target and only then reports
 * completion; the show slides its widgets in after that.
 */
#include "Main/UI/Windows/WindowAnimator.h"

#include "engine/Scene/Transform.h"
#include "engine/Tween/Eases.h"

namespace game {

void WindowAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (BeginAnimation(false)) StartWithoutFade(source, target);
}

engine::Routine WindowAnimator::ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  const float duration = _duration;
  engine::Transform* transform = _transform.Get();
  if (transform == nullptr) co_return;
  transform->SetLocalScale(source);
  // Factor 0 is also the first step of AnimateButtons, so the widgets wait at their starting place
  // while the window scales.
  MoveAll(0.0f, true);
  co_yield EaseScale(source, target, duration,
                     [](float t) { return engine::Eases::OutBack(t, kWindowOvershoot); });
  if (generation != _generation || (transform = _transform.Get()) == nullptr) co_return;
  transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
  // A completion listener may call DoScale again; the newer animation then owns the widgets.
  if (generation != _generation) co_return;
  co_yield AnimateButtons(true, duration);
}

engine::Routine WindowAnimator::HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  const float duration = _duration;
  engine::Transform* transform = _transform.Get();
  if (transform == nullptr) co_return;
  transform->SetLocalScale(source);
  co_yield EaseScale(source, target, duration,
                     [](float t) { return engine::Eases::InBack(t, kWindowOvershoot); });
  if (generation != _generation || (transform = _transform.Get()) == nullptr) co_return;
  transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
}

}  // namespace game
