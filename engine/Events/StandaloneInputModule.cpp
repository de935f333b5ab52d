#include "engine/Events/StandaloneInputModule.h"

#include "engine/Events/EventInput.h"

namespace engine {

void StandaloneInputModule::Process() {
  EventInput* input = GetInput();
  if (input == nullptr) return;
  for (int i = 0; i < input->TouchCount(); ++i) ProcessTouch(input->GetTouch(i));
}

void StandaloneInputModule::ProcessTouch(const Touch& touch) {
  // A cancelled touch never seen down did nothing; one first seen ended
  // (down and up between two reads) is a press and a release: a click.
  if (touch.phase == TouchPhase::Canceled && GetLastPointerEventData(touch.fingerId) == nullptr) return;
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
