/*
 * Passes reads and changes of the selection on to the event system, and without one reads null and
 * changes nothing.
 */
#include "engine/Events/BaseEventData.h"

#include "engine/Events/EventSystem.h"

namespace engine {

GameObject* BaseEventData::SelectedObject() const {
  return _eventSystem != nullptr ? _eventSystem->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
  if (_eventSystem != nullptr) _eventSystem->SetSelectedGameObject(object, this);
}

}  // namespace engine
