#pragma once
// Scrolls the map camera sideways by dragging, with inertia: a drag sets the
// speed (the finger's movement in world units), each frame moves the camera
// against it (the content follows the finger), clamped to the map's bounds,
// and damps it by 0.95; at or below 0.01 world units a frame it stops. A
// bound stops the inertia at once. MAP_SCROLLING(true) is raised on every
// frame inertia moves the camera, MAP_SCROLLING(false) once when it stops.
//
//   scrolling->Initialize(lobbyCamera);     // bounds from the background renderers
//   scrolling->SetPosition(lastPosition);
//
// Every frame's work is one speed, one clamp and one position write: it
// allocates nothing. The camera's y and z are never touched.
#include <utility>
#include <vector>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/OneListener.h"
#include "engine/Math/Vector2.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Object.h"

namespace engine {
class Camera;
class FieldList;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MapDragHandler;

class MapScrolling : public BehaviourComponent, public virtual IDisposable {
 public:
  static constexpr float kSpeedMin = 0.01f;
  static constexpr float kCameraDrag = 0.95f;

  OneListener<bool> MAP_SCROLLING;

  MapDragHandler* DragHandler = nullptr;
  // The orthographic camera being moved; none once it is gone.
  engine::Camera* TargetCamera() const { return _targetCamera.Get(); }
  float CameraSpeed = 0.0f;
  // Minimum and maximum camera x.
  std::pair<float, float> CameraPositionBounds{0.0f, 0.0f};
  float PixelPerUnit = 1.0f;

  void Initialize(engine::Camera* camera);
  // x clamped to the bounds (below the minimum: the minimum; else above the
  // maximum: the maximum).
  void SetPosition(float xPosition);
  float GetPosition() const;
  void Dispose() override;

  // The union of the background renderers' bounds; with none, a zero box at
  // the scroller's own position.
  engine::Bounds GetMapBounds() const;
  // Stores the bounds and the camera range they give, and moves the camera
  // to the minimum.
  void SetLimits(const engine::Bounds& mapBounds);

  virtual void MoveCamera(float speed);
  // One frame of inertia (the late per-frame step).
  virtual void Step();
  bool IsMoving() const { return _isCameraStop; }
  const engine::Bounds& ViewBounds() const { return _viewBounds; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  virtual void Init();
  // The pixels per unit, the limits, the drag zone and the drag listener
  // from the camera; false without one.
  bool SetupCamera();
  virtual void OnDrag(engine::Vector2 delta);
  void LateUpdate() override { Step(); }
  float Clamp(float x) const;
  void SetCameraX(float x);

  std::vector<engine::SpriteRenderer*> _bgRenderers;
  engine::Bounds _viewBounds;
  bool _isCameraStop = false;
  bool _isDragSubscribed = false;
  engine::WeakRef<engine::Camera> _targetCamera;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapScrolling, "Game.Map.MapScrolling")
