#pragma once
// What views and bindings ask of a chef, in the UI or in the world.
#include "Main/UI/Chef/AnimationsSequence.h"
#include "Main/UI/Chef/ChefAnimationType.h"

namespace game {

class IChefAnimator {
 public:
  virtual ~IChefAnimator() = default;
  // Activates or deactivates the chef's scene object.
  virtual void ShowChef(bool isShow) = 0;
  // Plays the animation on track 0 at once, in place of what plays.
  virtual void ChangeAnimation(ChefAnimationType animation, bool isLooped) = 0;
  // Clears every track, then queues the sequence's animations on track 0,
  // each after the one before; only the last loops, and only when
  // isLastLooped. The sequence is empty afterwards.
  virtual void ShowAnimationSequence(AnimationsSequence& sequence, bool isLastLooped) = 0;
};

}  // namespace game
