#pragma once
// The standard input module: each frame, every touch its input reports
// (the mouse included, as finger Touch::kMouseFingerId) goes through the
// press, move and drag steps. A touch first seen already ended (pressed and
// released between two reads) is pressed and released at once, a click; one
// first seen cancelled is ignored. When the module stops being the
// active one, hovered objects are left and the selection is cleared.
#include "engine/Events/PointerInputModule.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
 public:
  void Process() override;

 protected:
  // One touch's frame (public steps for subclasses are in the base).
  void ProcessTouch(const Touch& touch);
};

}  // namespace engine
