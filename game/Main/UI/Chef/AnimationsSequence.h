#pragma once
// Chef animations to play one after another, first in first out.
#include <queue>

#include "Main/UI/Chef/ChefAnimationType.h"

namespace game {

class AnimationsSequence {
 public:
  std::queue<ChefAnimationType> Animations;

  void Add(ChefAnimationType animation) { Animations.push(animation); }
};

}  // namespace game
