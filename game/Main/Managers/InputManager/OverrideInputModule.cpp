#include "Main/Managers/InputManager/OverrideInputModule.h"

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

void OverrideInputModule::ClickAt(float x, float y) {
  engine::Input::SetSimulateMouseWithTouches(true);
  bool pressed = false;
  bool released = false;
  engine::PointerEventData* data = GetTouchPointerEventData(SyntheticTouch(x, y), pressed, released);
  ProcessTouchPress(data, true, true);
}

void OverrideInputModule::DragAtTo(float x, float y, float x1, float y1, engine::GameObject* target) {
  engine::Input::SetSimulateMouseWithTouches(true);
  bool pressed = false;
  bool released = false;
  engine::PointerEventData* data = GetTouchPointerEventData(SyntheticTouch(x, y), pressed, released);
  const engine::Vector2 to{x + x1, y + y1};
  data->useDragThreshold = true;
  data->dragging = false;
  data->delta = to;
  data->pressPosition = to;
  data->pointerDrag = target;
  data->pointerEnter = target;
  ProcessDrag(data);
}

void OverrideInputModule::EndDrag(float x, float y, float x1, float y1, engine::GameObject* target) {
  bool pressed = false;
  bool released = false;
  engine::PointerEventData* data = GetTouchPointerEventData(SyntheticTouch(x, y), pressed, released);
  const engine::Vector2 to{x + x1, y + y1};
  data->delta = to;
  data->pressPosition = to;
  data->useDragThreshold = true;
  data->dragging = true;
  data->pointerId = -1;
  data->eligibleForClick = false;
  data->pointerDrag = target;
  data->pointerEnter = target;
  ProcessTouchPress(data, false, true);
}

}  // namespace game
