/*
 * Finds the camera behind a pointer's current or press raycast by asking the raycaster that made
 * the hit, null when none is left.
 */
#include "engine/Events/PointerEventData.h"

#include "engine/Events/BaseRaycaster.h"

namespace engine {

Camera* PointerEventData::EnterEventCamera() const {
  return pointerCurrentRaycast.Module() != nullptr ? pointerCurrentRaycast.Module()->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
  return pointerPressRaycast.Module() != nullptr ? pointerPressRaycast.Module()->EventCamera() : nullptr;
}

}  // namespace engine
