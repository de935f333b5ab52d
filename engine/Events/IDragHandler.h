#pragma once
// UI event handler: Each frame the pointer moves while dragging (eventData.delta is the movement).
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/IEventSystemHandler.h"
#include "engine/Events/PointerEventData.h"

namespace engine {

class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
