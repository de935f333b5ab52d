#pragma once
// The pointer half of an input module: one PointerEventData per pointer id,
// the raycast of a touch, and the press, move and drag steps that turn a
// pointer's frames into UI events. Subclasses (the standalone module, the
// game's own module) call these steps; they are protected so that a
// subclass can also feed synthetic touches through them.
//
// Press step (ProcessTouchPress), pressed:
//   deselect when the press is outside the selection; enter the hit object;
//   pointer-down goes to the nearest handler up from the hit (or, with none,
//   the nearest click handler becomes the press target); the nearest drag
//   handler becomes the drag target and gets initialize-potential-drag.
// Press step, released:
//   pointer-up to the press target; click when the release is over the same
//   click handler and no drag began; drop on the object under the pointer
//   when dragging; end-drag to the drag target; exit everything hovered.
// Drag step (ProcessDrag), only while the pointer moves and has a drag
//   target: begin-drag once it moved the threshold from the press position
//   (or at once without the threshold), after which the press can no longer
//   click; when dragging, a press target that is not the drag target gets
//   pointer-up; drag events each frame.
#include <map>
#include <vector>
#include <memory>

#include "engine/Events/BaseInputModule.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Input/Touch.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
 public:
  // The data of a pointer, or null when it has none (not pressed).
  PointerEventData* GetLastPointerEventData(int pointerId) const;
  // The pointer has data and is over an object of the event system.
  bool IsPointerOverGameObject(int pointerId) override;

  // Whether a pointer pressed at pressPos and now at currentPos has moved far
  // enough to start dragging.
  static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

 protected:
  // Finds or (with create) makes the data of a pointer id; true when made.
  bool GetPointerData(int pointerId, PointerEventData*& data, bool create);
  void RemovePointerData(PointerEventData* data);
  // Fills the data of the touch's pointer: position, delta, the raycast at
  // its position. pressed: new data or the Began phase; released: Ended or
  // Canceled.
  PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  void ProcessTouchPress(PointerEventData* data, bool pressed, bool released);
  void ProcessMove(PointerEventData* data);
  void ProcessDrag(PointerEventData* data);
  // Deselects when the object under a new press is not (inside) the selection.
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  void ClearSelection();
  void DeactivateModule() override;

  std::map<int, std::unique_ptr<PointerEventData>> _pointerData;
  // Pointer data cleared while a touch may still be using it (a click
  // handler that switched the event system off): freed when the next touch
  // is processed.
  std::vector<std::unique_ptr<PointerEventData>> _retiredPointerData;
};

}  // namespace engine
