#pragma once
// The common base of the UI event handler interfaces (IPointerClickHandler and
// the others), so a component can be asked whether it handles any UI event.
namespace engine {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

}  // namespace engine
