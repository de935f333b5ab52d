/*
 * Joins the tweens of a span one by one; an empty span leaves the sequence unchanged.
 */
#include "Main/Utils/TweenExtensions.h"

namespace game {

engine::Sequence& TweenExtensions::Join(engine::Sequence& sequence, std::span<const engine::Tween> tweens) {
  for (const engine::Tween& tween : tweens) sequence.Join(tween);
  return sequence;
}

}  // namespace game
