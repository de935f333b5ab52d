#pragma once
// UI event handler: The press that went down on the object ended (wherever the pointer is).
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/IEventSystemHandler.h"
#include "engine/Events/PointerEventData.h"

namespace engine {

class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
