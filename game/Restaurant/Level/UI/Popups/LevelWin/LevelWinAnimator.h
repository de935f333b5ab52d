#pragma once
// The animation of the win popups: the standard scale in and out without any
// fade, and never marked as running (the buttons answer during it). A hide
// slides the widgets out over the base duration while the scale runs down;
// a show only scales in. Every call stops the view's routines first.
#include "Main/UI/Windows/WindowPopupAnimator.h"

namespace game {

class LevelWinAnimator : public WindowPopupAnimator {
 public:
  using WindowPopupAnimator::WindowPopupAnimator;

  void DoScale(const engine::Vector3& source, const engine::Vector3& target) override;
};

}  // namespace game
