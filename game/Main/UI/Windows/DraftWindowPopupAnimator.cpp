/*
 * Runs the show and hide as coroutines that ignore the requested scales and report completion
 * after one yielded frame. DoScale starts one only when BeginAnimation accepts.
 */
#include "Main/UI/Windows/DraftWindowPopupAnimator.h"

#include "engine/Scene/Transform.h"

namespace game {

void DraftWindowPopupAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (BeginAnimation(true)) StartWithoutFade(source, target);
}

engine::Routine DraftWindowPopupAnimator::ShowAnimationInternal(engine::Vector3, engine::Vector3) {
  // Kept to compare after each pause: if _generation has changed by then, this run ends without
  // reporting completion.
  const uint64_t generation = _generation;
  if (engine::Transform* transform = _transform.Get()) transform->SetLocalScale(engine::Vector3::One());
  MoveAll(0.0f, true);
  co_yield nullptr;
  if (generation != _generation) co_return;
  if (engine::Transform* transform = _transform.Get()) transform->SetLocalScale(engine::Vector3::One());
  FireScaleAnimationCompleted();
  // Completion listeners may change _generation, so it is compared again before the buttons are
  // animated.
  if (generation != _generation) co_return;
  co_yield AnimateButtons(true, kShowButtonsDuration);
}

engine::Routine DraftWindowPopupAnimator::HideAnimationInternal(engine::Vector3, engine::Vector3) {
  const uint64_t generation = _generation;
  co_yield nullptr;
  if (generation != _generation) co_return;
  FireScaleAnimationCompleted();
}

}  // namespace game
