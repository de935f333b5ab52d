#pragma once
// Small helpers over the engine's tween sequences.
//
//   TweenExtensions::Join(sequence, {fadeIn, scaleUp, slide});  // all start together
#include <initializer_list>
#include <span>

#include "engine/Tween/Sequence.h"

namespace game {

class TweenExtensions {
 public:
  // Joins every tween into the sequence, in order, so that they all start
  // with the last appended step; returns the sequence.
  static engine::Sequence& Join(engine::Sequence& sequence, std::span<const engine::Tween> tweens);
  static engine::Sequence& Join(engine::Sequence& sequence, std::initializer_list<engine::Tween> tweens) {
    return Join(sequence, std::span<const engine::Tween>(tweens.begin(), tweens.size()));
  }
};

}  // namespace game
