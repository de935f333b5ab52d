#pragma once
// UI event handler: The drag's press was released.
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/IEventSystemHandler.h"
#include "engine/Events/PointerEventData.h"

namespace engine {

class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
