#pragma once
// UI event handler: A press and release on the same object, with no drag in between.
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/IEventSystemHandler.h"
#include "engine/Events/PointerEventData.h"

namespace engine {

class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
