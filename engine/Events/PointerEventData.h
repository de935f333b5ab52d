#pragma once
// The state of one pointer (a finger, or the mouse as finger
// Touch::kMouseFingerId) as the pointer input module tracks it, handed to
// every pointer handler. Positions are screen pixels from the bottom-left.
// Object fields are weak: they read null once their object is destroyed.
#include <vector>

#include "engine/Events/BaseEventData.h"
#include "engine/Events/RaycastResult.h"
#include "engine/Math/Vector2.h"

namespace engine {

class Camera;

class PointerEventData : public BaseEventData {
 public:
  explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

  int pointerId = -1;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  int button = 0;
  // The object the pointer is over (entered), and the ancestors that were
  // entered with it.
  WeakRef<GameObject> pointerEnter;
  std::vector<WeakRef<GameObject>> hovered;
  // The object that took the press (a pointer-down or click handler) and the
  // object that was hit by it.
  WeakRef<GameObject> pointerPress;
  WeakRef<GameObject> rawPointerPress;
  WeakRef<GameObject> lastPress;
  // The object that receives drag events.
  WeakRef<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The release may still click (no drag began since the press).
  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0.0f;
  // Drags begin only after the pointer moved the event system's threshold.
  bool useDragThreshold = true;
  bool dragging = false;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  // The cameras of the current and of the press raycast (null for overlay
  // canvases).
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;
};

}  // namespace engine
