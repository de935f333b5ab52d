/*
 * Replaces the popup's scale animation with a fade and the movement of the sliding widgets.
 * DoScale tells a hide from a show by its source: a unit scale means the popup is at full size and
 * is closing. The routines compare _generation with the value they began with and stop if it has
 * changed.
 */
#include "Main/UI/Popups/CollectReward/CollectRewardPopupAnimator.h"

#include "engine/Runtime/Time.h"

namespace game {

void CollectRewardPopupAnimator::DoScale(const engine::Vector3& source, const engine::Vector3&) {
  if (!BeginAnimation(true)) return;
  if (IsUnit(source)) {
    Start(AnimateButtons(false, _duration));
    Start(HideRoutine());
  } else {
    Start(Fade(0.0f, 1.0f, _duration, 0.0f));
    Start(ShowRoutine());
  }
}

engine::Routine CollectRewardPopupAnimator::ShowRoutine() {
  const uint64_t generation = _generation;
  if (engine::Time::TimeScale() > 1.0f) {
    MoveAll(1.0f, true);
    FireScaleAnimationCompleted();
    co_return;
  }
  MoveAll(0.0f, true);
  // Completion is reported before the widgets slide in. Its listeners may start another animation,
  // hence the generation check that follows.
  FireScaleAnimationCompleted();
  if (generation != _generation || _moveableObjects.empty()) co_return;
  co_yield AnimateButtons(true, _duration);
}

engine::Routine CollectRewardPopupAnimator::HideRoutine() {
  const uint64_t generation = _generation;
  co_yield engine::Wait::Seconds(_duration);
  if (generation != _generation) co_return;
  FireScaleAnimationCompleted();
}

}  // namespace game
