#pragma once
// A button: its click event runs when it is clicked while interactable.
#include "engine/Events/IPointerClickHandler.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<>& OnClick() { return _onClick; }
  // The input system calls this when a press is released over the button.
  void OnPointerClick(PointerEventData& e) override;
  // A click as if tapped (interactable and active only).
  void Press();
  static void DeclareFields(FieldList& f);

 private:
  UIEvent<> _onClick;
};

}  // namespace engine
