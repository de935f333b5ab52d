#pragma once
// UI event handler: A press landed on a drag target; the drag may begin once the pointer moves
// past the threshold.
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/IEventSystemHandler.h"
#include "engine/Events/PointerEventData.h"

namespace engine {

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
