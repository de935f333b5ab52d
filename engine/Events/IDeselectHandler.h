#pragma once
// UI event handler: The object stopped being the selected object.
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/BaseEventData.h"
#include "engine/Events/IEventSystemHandler.h"

namespace engine {

class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
