/*
 * Turns drag movement into a camera speed and uses that speed up frame by frame. Initialize has to
 * come first, as it supplies the camera, the pixel scale, the limits and the drag listener;
 * without a camera the per-frame step does nothing. OnDrag only stores CameraSpeed, while Step,
 * run from LateUpdate, moves the camera, damps the speed and reports to MAP_SCROLLING.
 */
#include "Main/Map/MapScrolling.h"

#include <cmath>

#include "Main/Map/MapDragHandler.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {
// Goes through Clamp, so a map whose minimum camera x is above -20 opens at its left edge.
constexpr float kStartPosition = -20.0f;
}  // namespace

void MapScrolling::DeclareFields(engine::FieldList& f) {
  f.Add("DragHandler", &MapScrolling::DragHandler);
  f.Add("_bgRenderers", &MapScrolling::_bgRenderers);
}

void MapScrolling::Initialize(engine::Camera* camera) {
  _targetCamera = camera;
  Init();
}

void MapScrolling::Init() {
  if (!SetupCamera()) return;
  SetPosition(kStartPosition);
}

bool MapScrolling::SetupCamera() {
  if (TargetCamera() == nullptr) return false;
  // The orthographic size is half the view's height in world units: 1080 pixels at size 5 give 108
  // pixels per unit.
  PixelPerUnit = static_cast<float>(engine::Screen::Height()) / TargetCamera()->OrthographicSize() * 0.5f;
  const engine::Bounds bounds = GetMapBounds();
  SetLimits(bounds);
  if (engine::Object::IsAlive(DragHandler)) {
    DragHandler->SetupDragZone(bounds);
    // Initialize may run again; the flag keeps the listener from being added twice.
    if (!_isDragSubscribed) {
      DragHandler->ON_MAP_DRAG.Add({this, &MapScrolling::OnDrag});
      _isDragSubscribed = true;
    }
  }
  return true;
}

engine::Bounds MapScrolling::GetMapBounds() const {
  bool any = false;
  engine::Bounds bounds;
  for (const engine::SpriteRenderer* renderer : _bgRenderers) {
    if (!engine::Object::IsAlive(renderer)) continue;
    const engine::Rect rect = renderer->Bounds();
    engine::Bounds box;
    box.SetMinMax({rect.XMin(), rect.YMin(), 0.0f}, {rect.XMax(), rect.YMax(), 0.0f});
    // The first box replaces the default one, which would otherwise be counted into the union.
    if (!any) {
      bounds = box;
      any = true;
    } else {
      bounds.Encapsulate(box);
    }
  }
  if (!any) bounds = engine::Bounds(GetTransform()->Position(), engine::Vector3::Zero());
  return bounds;
}

void MapScrolling::SetLimits(const engine::Bounds& mapBounds) {
  _viewBounds = mapBounds;
  const float halfWidth =
      TargetCamera() != nullptr ? TargetCamera()->OrthographicSize() * TargetCamera()->Aspect() : 0.0f;
  // Half the view's width is taken off both ends so the view stays on the map: centre 0, extent 20
  // and half width 10 give -10 to 10.
  CameraPositionBounds = {mapBounds.center.x - mapBounds.extents.x + halfWidth,
                          mapBounds.center.x + mapBounds.extents.x - halfWidth};
  SetCameraX(CameraPositionBounds.first);
}

float MapScrolling::Clamp(float x) const {
  if (x < CameraPositionBounds.first) return CameraPositionBounds.first;
  if (x > CameraPositionBounds.second) return CameraPositionBounds.second;
  return x;
}

void MapScrolling::SetCameraX(float x) {
  if (TargetCamera() == nullptr) return;
  engine::Transform* transform = TargetCamera()->GetTransform();
  engine::Vector3 position = transform->Position();
  position.x = x;
  transform->SetPosition(position);
}

void MapScrolling::SetPosition(float xPosition) {
  SetCameraX(Clamp(xPosition));
}

float MapScrolling::GetPosition() const {
  return TargetCamera() != nullptr ? TargetCamera()->GetTransform()->Position().x : 0.0f;
}

// Replaces the speed instead of adding to it: 54 pixels at 108 per unit give 0.5.
void MapScrolling::OnDrag(engine::Vector2 delta) {
  CameraSpeed = delta.x / PixelPerUnit;
}

void MapScrolling::MoveCamera(float speed) {
  const float x = Clamp(GetPosition() - speed);
  SetCameraX(x);
  // Exact comparison works because Clamp returns the bound itself.
  if (x == CameraPositionBounds.first || x == CameraPositionBounds.second) CameraSpeed = 0.0f;
}

void MapScrolling::Step() {
  if (TargetCamera() == nullptr) return;
  if (std::fabs(CameraSpeed) > kSpeedMin) {
    MoveCamera(CameraSpeed);
    // Set while the camera moves, despite its name; IsMoving returns it. It also makes the branch
    // below report the stop just once.
    _isCameraStop = true;
    // Damped per frame, not per second: from 0.5 the glide lasts 77 frames unless a bound ends it.
    CameraSpeed *= kCameraDrag;
    MAP_SCROLLING.Invoke(true);
  } else {
    CameraSpeed = 0.0f;
    if (_isCameraStop) MAP_SCROLLING.Invoke(false);
    _isCameraStop = false;
  }
}

// Clearing the flag lets a later Initialize subscribe again, and dropping the camera turns Step
// into a no-op.
void MapScrolling::Dispose() {
  if (_isDragSubscribed && engine::Object::IsAlive(DragHandler)) DragHandler->ON_MAP_DRAG.Remove({this, &MapScrolling::OnDrag});
  _isDragSubscribed = false;
  _targetCamera = engine::WeakRef<engine::Camera>();
}

}  // namespace game

PD_COMPONENT(game::MapScrolling, "MapScrolling")
