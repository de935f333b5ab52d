#pragma once
// One object hit by a pointer ray, with what orders it among the others: the
// hit on top comes first (see EventSystem::RaycastAll).
#include "engine/Events/BaseRaycaster.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
  WeakRef<GameObject> gameObject;
  WeakRef<BaseRaycaster> module;
  // Distance from the camera along its view (0 for overlay canvases).
  float distance = 0.0f;
  // Order of the hit within its raycaster's results.
  int index = 0;
  // Draw order inside the canvas (graphics drawn later are higher).
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Overlay canvases draw over every camera.
  bool overlay = false;
  float cameraDepth = 0.0f;
  Vector3 worldPosition;
  Vector2 screenPosition;

  bool IsValid() const { return gameObject.Get() != nullptr && module.Get() != nullptr; }
  BaseRaycaster* Module() const { return module.Get(); }
  GameObject* Object() const { return gameObject.Get(); }
  void Clear() { *this = RaycastResult(); }

  // True when a lies on top of b.
  static bool Above(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine
