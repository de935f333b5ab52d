#pragma once
// The start bar's animation: only the vertical scale moves, so the bar
// unfolds and folds along its height. The show waits 0.5 s, hides the
// sliding widgets, unfolds over 0.5 s (back overshoot), reports the end of
// the scale animation and slides the widgets in over 1 s; the hide slides
// them out over 0.4 s first and then folds over 0.5 s. It never fades and
// never marks itself animating (the close button counts at any time).
#include "Main/UI/Windows/WindowPopupAnimator.h"

namespace game {

class LevelStartWindowPopupAnimator : public WindowPopupAnimator {
 public:
  static constexpr float kDurationShow = 0.5f;
  static constexpr float kDurationButtonsShow = 1.0f;
  static constexpr float kDurationButtonsHide = 0.4f;
  static constexpr float kDelayBeforeShow = 0.5f;

  using WindowPopupAnimator::WindowPopupAnimator;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;

 protected:
  engine::Routine ShowAnimationInternal(engine::Vector3 source, engine::Vector3 target) override;
  engine::Routine HideAnimationInternal(engine::Vector3 source, engine::Vector3 target) override;

 private:
  engine::Routine AnimateButtonsInternal(bool isShow, float duration);
};

}  // namespace game
