#pragma once
// The animation of popups that slide in without fading (the food-rush
// notice): the same as the windows' animation.
#include "Main/UI/Windows/WindowAnimator.h"

namespace game {

class PopupWithoutFadeAnimator : public WindowAnimator {
 public:
  using WindowAnimator::WindowAnimator;
};

}  // namespace game
