#pragma once
// One finger as the game reads it in the current frame. Positions are screen
// pixels from the bottom-left corner (the same space as Camera screen points).
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace engine {

struct Touch {
  // Small numbers handed out per finger (the lowest free one); the mouse
  // acting as a finger always has kMouseFingerId.
  int fingerId = 0;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  // Quick taps in a row at about the same place (1 for a first tap).
  int tapCount = 1;

  // The finger id of the mouse's left button; the UI event system uses it as
  // the mouse pointer's id too.
  static constexpr int kMouseFingerId = -1;
};

}  // namespace engine
