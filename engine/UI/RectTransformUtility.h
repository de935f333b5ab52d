#pragma once
// Conversions between screen points and rect transforms.
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
 public:
  // A screen point (pixels from the bottom-left) in the rect's local space;
  // `camera` is the canvas's camera (null for overlay canvases).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  // False for a rect flattened on the screen (see IsFlattenedOnScreen).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera);
  // The transform covers no screen area: a scale of 0 on x or y (a slot
  // that has not popped in yet) or a turn that shows its edge. Such an
  // element is invisible and takes no tap; its local space cannot be reached
  // from the screen (every point would map to its origin).
  static bool IsFlattenedOnScreen(const Transform* transform);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

}  // namespace engine
