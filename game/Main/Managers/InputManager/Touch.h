#pragma once
// One touch as the game sees it: the finger id, its screen position in
// pixels and its phase, as the event system's input reports them.
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace game {

struct Touch {
  int Id = 0;
  engine::Vector2 Position;
  engine::TouchPhase Phase = engine::TouchPhase::Began;
};

}  // namespace game
