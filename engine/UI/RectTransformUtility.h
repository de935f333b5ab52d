#pragma once
// Conversions between screen points and rect transforms.
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // A screen point (pixels from the bottom-left) in the rect's local space;
  // `camera` is the canvas's camera (null for overlay canvases).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

}  // namespace engine
