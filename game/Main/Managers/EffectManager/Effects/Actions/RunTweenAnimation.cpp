/*
 * Starts the tweens and ends at once, without waiting for them to finish.
 */
#include "Main/Managers/EffectManager/Effects/Actions/RunTweenAnimation.h"

#include "engine/Tween/Tweens.h"

namespace game {

bool RunTweenAnimation::Do() {
  engine::Tweens::Play(_id);
  return true;
}

}  // namespace game
