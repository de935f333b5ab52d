/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space.
 * Viewport space is the middle step: the world and screen conversions are chained through it, and
 * each direction undoes the other as long as the pixel rectangle has an area. Sizes are read from
 * Screen on every call, so results follow a change of resolution.
 */
#include "engine/Render/Camera.h"

#include <algorithm>

#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& EnabledList() {
  static std::vector<Camera*> cameras;
  return cameras;
}
int64_t& EnableCounter() {
  static int64_t counter = 0;
  return counter;
}
}  // namespace

void Camera::DeclareFields(FieldList& f) {
  f.Add("main", &Camera::_isMain);
  f.Add("orthographicSize", &Camera::_orthographicSize);
  f.Add("depth", &Camera::_depth);
  f.Add("backgroundColor", &Camera::_background);
  f.Add("clearFlags", &Camera::_clearFlags);
}

void Camera::OnEnable() {
  // The number grows with each enabling, so a camera that is switched off and on again goes behind
  // the others in Main and among equal depths.
  _enableOrder = ++EnableCounter();
  EnabledList().push_back(this);
}

void Camera::OnDisable() {
  auto& list = EnabledList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* c : EnabledList())
    if (c->_isMain && (!best || c->_enableOrder < best->_enableOrder)) best = c;
  return best;
}

std::vector<Camera*> Camera::AllCameras() {
  // Sorts a copy; the shared list keeps its order, and the caller can hold the result while
  // cameras are enabled or disabled.
  std::vector<Camera*> list = EnabledList();
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) {
    if (a->_depth != b->_depth) return a->_depth < b->_depth;
    return a->_enableOrder < b->_enableOrder;
  });
  return list;
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // The viewport is a fraction of the screen: x 0.5 and width 0.5 on 1280 pixels start at 640 and
  // span 640.
  return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::UnitsPerPixel() const {
  Rect r = PixelRect();
  // The orthographic size is half the visible height, so size 5 over 1000 pixels gives 0.01 units
  // per pixel. A rectangle without height gives 1 and avoids the division.
  return r.height > 0 ? 2.0f * _orthographicSize / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 local = GetTransform()->InverseTransformPoint(world);
  float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
  // The camera's own position maps to the centre, 0.5. With size 5 and aspect 2 the half width is
  // 10, so local x 5 gives 0.5 + 5 / 20 = 0.75.
  return {0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
  // The inverse of the step above: 0.75 gives 0.25 * 2 * 10 = 5.
  Vector3 local((v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z);
  return GetTransform()->TransformPoint(local);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = PixelRect();
  // An axis without pixels gives 0, not a division by zero.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
