#include "engine/UI/RectTransformUtility.h"

#include "engine/Render/Camera.h"
#include "engine/Scene/RectTransform.h"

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
  if (!ScreenPointToLocalPointInRectangle(rect, s, camera, local)) return false;
  Rect r = rect->GetRect();
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace engine
