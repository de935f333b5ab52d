#pragma once
// UI event handler: The object became the event system's selected object.
// Implemented by components; the event system calls it on active, enabled
// components of the object the event goes to.
#include "engine/Events/BaseEventData.h"
#include "engine/Events/IEventSystemHandler.h"

namespace engine {

class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
