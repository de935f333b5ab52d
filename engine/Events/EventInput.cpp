/*
 * Passes each query straight to the static engine Input and keeps no state of its own, so a
 * derived class can override single methods, such as the touch ones, while the rest still report
 * what Input holds.
 */
#include "engine/Events/EventInput.h"

#include "engine/Input/Input.h"

namespace engine {

bool EventInput::GetMouseButtonDown(int button) {
  return Input::GetMouseButtonDown(button);
}
bool EventInput::GetMouseButtonUp(int button) {
  return Input::GetMouseButtonUp(button);
}
bool EventInput::GetMouseButton(int button) {
  return Input::GetMouseButton(button);
}
Vector2 EventInput::MousePosition() {
  return Vector2(Input::MousePosition());
}
bool EventInput::MousePresent() {
  return Input::MousePresent();
}
bool EventInput::TouchSupported() {
  return Input::TouchSupported();
}
int EventInput::TouchCount() {
  return Input::TouchCount();
}
Touch EventInput::GetTouch(int index) {
  return Input::GetTouch(index);
}
bool EventInput::GetKeyDown(KeyCode key) {
  return Input::GetKeyDown(key);
}

}  // namespace engine
