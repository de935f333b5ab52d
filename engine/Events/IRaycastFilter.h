#pragma once
// A component on a graphic's object (or above it) that decides, per pointer
// ray, whether the graphic takes it. Returning false lets the ray pass
// through to what lies below (the tutorial mask opens its hole this way).
#include "engine/Math/Vector2.h"

namespace engine {

class Camera;

class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  // screenPoint: pixels from the bottom-left; eventCamera: the canvas's
  // camera (null for overlay canvases).
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
