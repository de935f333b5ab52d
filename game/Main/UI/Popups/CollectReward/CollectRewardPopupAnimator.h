#pragma once
// The animation of the reward popups, under the view's own pop: a show fades
// the popup in over the base duration and reports the scale animation done
// at once (the view runs its own scale), while the sliding widgets come in
// (at once at a time scale above 1); a hide slides the widgets out and
// reports its end after the base duration.
#include "Main/UI/Windows/WindowPopupAnimator.h"

namespace game {

class CollectRewardPopupAnimator : public WindowPopupAnimator {
 public:
  using WindowPopupAnimator::WindowPopupAnimator;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;

 protected:
  engine::Routine ShowRoutine();
  engine::Routine HideRoutine();
};

}  // namespace game
