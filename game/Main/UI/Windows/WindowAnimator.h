#pragma once
// The animation of the full-screen windows (shop, customers, monopoly): no
// fade and no jump at a time scale above 1, a strong overshoot, and
// IsAnimating is never set (the close button works during the animation).
//
//   show: scale 0.8 -> 1 with OutBack (overshoot 4 x 1.70158) over 0.3 s,
//         then the sliding widgets come in over 0.3 s;
//   hide: the widgets go out over 0.3 s while the scale eases with InBack
//         from 1 to 0.9.
// A view that is not active in the hierarchy ends its animation inside
// DoScale.
#include "Main/UI/Windows/WindowPopupAnimator.h"

namespace game {

class WindowAnimator : public WindowPopupAnimator {
 public:
  static constexpr float kWindowOvershoot = 4.0f * 1.70158f;

  using WindowPopupAnimator::WindowPopupAnimator;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;

 protected:
  engine::Routine ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) override;
  engine::Routine HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) override;
};

}  // namespace game
