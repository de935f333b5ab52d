#include "engine/Events/StandaloneInputModule.h"

#include "engine/Events/EventInput.h"

namespace engine {

void StandaloneInputModule::Process() {
  EventInput* input = GetInput();
  if (input == nullptr) return;
  for (int i = 0; i < input->TouchCount(); ++i) ProcessTouch(input->GetTouch(i));
}

void StandaloneInputModule::ProcessTouch(const Touch& touch) {
  bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  if (over && GetLastPointerEventData(touch.fingerId) == nullptr) return;  // never seen down
  bool pressed = false;
  bool released = false;
  PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
  ProcessTouchPress(data, pressed, released);
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
  } else {
    RemovePointerData(data);
  }
}

}  // namespace engine
