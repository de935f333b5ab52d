/*
 * Plays a finger for the UI: a made-up touch at a screen point is turned into pointer data by the
 * inherited GetTouchPointerEventData, then fed to the inherited press and drag handlers. ClickAt
 * uses that data as it comes, while DragAtTo and EndDrag first pass it through DragPointer, which
 * names the dragged object.
 */
#include "Main/Managers/InputManager/OverrideInputModule.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"

namespace game {

engine::Touch OverrideInputModule::SyntheticTouch(float x, float y) {
  engine::Touch touch;
  touch.fingerId = 0;
  touch.position = {x, y};
  touch.deltaPosition = {};
  touch.phase = engine::TouchPhase::Began;
  touch.tapCount = 0;
  return touch;
}

// The two flags only fill the call's parameters and are not read afterwards; callers tell
// ProcessTouchPress themselves whether this is a press, a release or both.
engine::PointerEventData* OverrideInputModule::PointerAt(float x, float y) {
  bool pressed = false;
  bool released = false;
  return GetTouchPointerEventData(SyntheticTouch(x, y), pressed, released);
}

engine::PointerEventData* OverrideInputModule::DragPointer(float x, float y, float x1, float y1,
                                                           engine::GameObject* target) {
  engine::PointerEventData* data = PointerAt(x, y);
  // x1 and y1 are an offset, not an end point: (100, 200) with (30, -50) gives (130, 150).
  const engine::Vector2 to{x + x1, y + y1};
  data->delta = to;
  data->pressPosition = to;
  data->useDragThreshold = true;
  data->pointerDrag = target;
  data->pointerEnter = target;
  return data;
}

void OverrideInputModule::ClickAt(float x, float y) {
  engine::Input::SetSimulateMouseWithTouches(true);
  ProcessTouchPress(PointerAt(x, y), true, true);
}

void OverrideInputModule::DragAtTo(float x, float y, float x1, float y1, engine::GameObject* target) {
  engine::Input::SetSimulateMouseWithTouches(true);
  engine::PointerEventData* data = DragPointer(x, y, x1, y1, target);
  data->dragging = false;
  ProcessDrag(data);
}

void OverrideInputModule::EndDrag(float x, float y, float x1, float y1, engine::GameObject* target) {
  engine::PointerEventData* data = DragPointer(x, y, x1, y1, target);
  data->dragging = true;
  data->pointerId = -1;
  data->eligibleForClick = false;
  ProcessTouchPress(data, false, true);
}

}  // namespace game

PD_COMPONENT(game::OverrideInputModule, "OverrideInputModule")
