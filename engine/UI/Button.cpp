/*
 * Turns a pointer click or a direct Press call into the click event while the button is enabled
 * and interactable.
 */
#include "engine/UI/Button.h"

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void Button::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
}

void Button::OnPointerClick(PointerEventData&) {
  Press();
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  _onClick.Invoke();
}

}  // namespace engine
