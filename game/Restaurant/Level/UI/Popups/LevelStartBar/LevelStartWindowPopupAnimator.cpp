/*
 * Chooses between an unfolding and a folding routine by the scale it is asked to start from. Both
 * routines pause several times, and after a pause they compare the generation they started with to
 * the current one; a difference means they have been superseded and must leave quietly.
 */
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartWindowPopupAnimator.h"

#include "engine/Runtime/Routine.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Eases.h"

namespace game {

void LevelStartWindowPopupAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (!BeginAnimation(false)) return;
  // A unit source means the bar is open and has to fold. For a show to (1, 1, 1) the scale runs
  // from (1, 0, 0) to (1, 1, 0): x is held at 1 to keep the width.
  if (!IsUnit(source)) {
    Start(ShowAnimationInternal(engine::Vector3(1, 0, 0), engine::Vector3(1, target.y, 0)));
  } else {
    Start(HideAnimationInternal(engine::Vector3(1, source.y, 0), engine::Vector3(1, 0, 0)));
  }
}

// The vectors are taken by value because the routine outlives the call; references could dangle
// after the first pause.
engine::Routine LevelStartWindowPopupAnimator::ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  if (engine::Transform* transform = _transform.Get()) transform->SetLocalScale(source);
  co_yield engine::Wait::Seconds(kDelayBeforeShow);
  if (generation != _generation) co_return;
  MoveAll(0.0f, true);
  co_yield EaseScale(source, target, kDurationShow,
                     [](float t) { return engine::Eases::OutBack(t, kBackOvershoot); });
  if (generation != _generation) co_return;
  // The back ease overshoots, so the exact target is written at the end. The transform is fetched
  // again because it may have gone during the pause.
  if (engine::Transform* transform = _transform.Get()) transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
  // Checked again since a listener of the completion event may have begun another animation.
  if (generation != _generation || _moveableObjects.empty()) co_return;
  co_yield AnimateButtonsInternal(true, kDurationButtonsShow);
}

engine::Routine LevelStartWindowPopupAnimator::HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) {
  const uint64_t generation = _generation;
  if (engine::Transform* transform = _transform.Get()) transform->SetLocalScale(source);
  // The widgets leave before the fold; with none to slide, the fold starts at once.
  if (!_moveableObjects.empty()) {
    co_yield AnimateButtonsInternal(false, kDurationButtonsHide);
    if (generation != _generation) co_return;
  }
  co_yield EaseScale(source, target, kDurationShow,
                     [](float t) { return engine::Eases::InBack(t, kBackOvershoot); });
  if (generation != _generation) co_return;
  if (engine::Transform* transform = _transform.Get()) transform->SetLocalScale(target);
  FireScaleAnimationCompleted();
}

engine::Routine LevelStartWindowPopupAnimator::AnimateButtonsInternal(bool isShow, float duration) {
  co_yield AnimateButtons(isShow, duration);
}

}  // namespace game
