/*
 * Leaves any start other than unit scale to the base animation; from unit scale it starts the
 * fade, button slide and hide routine together.
 */
#include "Main/UI/Bank/BankPopupAnimator.h"

namespace game {

void BankPopupAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (!IsUnit(source)) {
    CollectRewardPopupAnimator::DoScale(source, target);
    return;
  }
  if (!BeginAnimation(true)) return;
  const float half = _duration / 2.0f;
  Start(Fade(1.0f, 0.0f, half, half));
  Start(AnimateButtons(false, _duration));
  Start(HideRoutine());
}

}  // namespace game
