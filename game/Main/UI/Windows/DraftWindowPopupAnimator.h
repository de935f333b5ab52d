#pragma once
// The animation of the cover window and the update popup: no scaling. The
// show stays at scale 1, ends its scale animation one frame later and then
// slides the widgets in over a fixed 1.5 s (not shortened by the time
// scale); the hide slides them out over 0.3 s and ends one frame later.
// IsAnimating is set while the scale animation runs.
#include "Main/UI/Windows/WindowPopupAnimator.h"

namespace game {

class DraftWindowPopupAnimator : public WindowPopupAnimator {
 public:
  static constexpr float kShowButtonsDuration = 1.5f;

  using WindowPopupAnimator::WindowPopupAnimator;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;

 protected:
  engine::Routine ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) override;
  engine::Routine HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) override;
};

}  // namespace game
