/*
 * Converts between screen points and a rect's local space, and tests whether a point hits a rect.
 * With no camera, screen and world x and y are taken as the same. The hit test first rejects
 * flattened rects, then converts the point and compares it with the local rect.
 */
#include "engine/UI/RectTransformUtility.h"

#include <cmath>

#include "engine/Render/Camera.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 s,
                                                              const Camera* camera, Vector2& out) {
  if (!rect) return false;
  Vector3 world = camera ? camera->ScreenToWorldPoint({s.x, s.y, 0}) : Vector3(s.x, s.y, 0);
  Vector3 local = rect->InverseTransformPoint(world);
  out = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 s,
                                                        const Camera* camera) {
  Vector2 local;
  if (rect == nullptr || IsFlattenedOnScreen(rect)) return false;
  if (!ScreenPointToLocalPointInRectangle(rect, s, camera, local)) return false;
  Rect r = rect->GetRect();
  // Points on the border count as inside, on all four sides.
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

bool RectTransformUtility::IsFlattenedOnScreen(const Transform* transform) {
  if (transform == nullptr) return true;
  const Matrix4x4& m = transform->LocalToWorldMatrix();
  // Only x and y of the transformed axes enter the area: a scale of 0.5 by 0.5 gives 0.25, and 0
  // on either axis gives 0.
  const Vector3 x = m.MultiplyVector({1.0f, 0.0f, 0.0f});
  const Vector3 y = m.MultiplyVector({0.0f, 1.0f, 0.0f});
  // The screen area of the element's unit square.
  return std::fabs(x.x * y.y - x.y * y.x) < 1e-9f;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace engine
