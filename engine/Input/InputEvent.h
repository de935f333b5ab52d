#pragma once
// One raw event handed from an input source to engine::Input. Positions are
// screen pixels from the bottom-left corner.
#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
  };
  Kind kind = Kind::MouseMove;
  // The source's own id of the finger (any value; engine::Input hands out
  // the small finger ids the game sees).
  long long finger = 0;
  Vector2 position;
  int button = 0;  // 0 left, 1 right, 2 middle
  KeyCode key = KeyCode::None;
};

}  // namespace engine
