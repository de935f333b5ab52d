/*
 * Turns pointer and selection events into flags, and the flags into one visual state that tints
 * the target graphic. Handlers change their flags first and then call Refresh, which works out the
 * state afresh and hands it to DoStateTransition. Because the state is derived and not stored, a
 * change in a canvas group shows only after another Refresh.
 */
#include "engine/UI/Selectable.h"

#include "engine/Events/EventSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace engine {

void Selectable::DeclareFields(FieldList& f) {
  f.Add("interactable", &Selectable::_interactable);
  f.Add("targetGraphic", &Selectable::_targetGraphic);
  f.Add("transition", &Selectable::_transition);
  // The colour lives inside `_colors`, so accessors stand in for a member pointer; the unary plus
  // turns each lambda into a plain function pointer.
  f.AddProperty(
      "normalColor", +[](const Selectable& s) { return s._colors.normalColor; },
      +[](Selectable& s, Color c) { s._colors.normalColor = c; });
}

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  // Drops the press so that it does not come back when the control is made interactable again.
  if (!interactable) _pressed = false;
  Refresh();
}

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::InteractableOf(*this);
}

SelectionState Selectable::CurrentSelectionState() const {
  // The order sets the priority: a pressed control that is also selected shows Pressed, and a
  // disabled one shows Disabled whatever its flags.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  if (_hovered) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  // A target assigned beforehand is kept.
  if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  Refresh();
}

void Selectable::OnDisable() {
  _pressed = _hovered = false;
  // Duration 0 removes the tint at once; OnEnable applies the right one again.
  if (_targetGraphic && Object::IsAlive(_targetGraphic))
    _targetGraphic->CrossFadeColor(Color::White(), 0, true, true);
}

void Selectable::Refresh() {
  DoStateTransition(CurrentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
  if (_transition != SelectableTransition::ColorTint || !_targetGraphic || !Object::IsAlive(_targetGraphic))
    return;
  Color c = _colors.normalColor;
  switch (state) {
    case SelectionState::Highlighted:
      c = _colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = _colors.pressedColor;
      break;
    case SelectionState::Selected:
      c = _colors.selectedColor;
      break;
    case SelectionState::Disabled:
      c = _colors.disabledColor;
      break;
    default:
      break;
  }
  _targetGraphic->CrossFadeColor(c * _colors.colorMultiplier, _colors.fadeDuration, true, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  Refresh();
}
void Selectable::OnPointerExit(PointerEventData&) {
  // Keeps `_pressed`, so moving back over the control before release shows it as pressed again.
  _hovered = false;
  Refresh();
}
void Selectable::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  // A pressed control becomes the event system's selection.
  if (EventSystem* es = e.GetEventSystem()) es->SetSelectedGameObject(GetGameObject(), &e);
  // IsPressed needs both flags, so hover is set even if no enter event came first.
  _pressed = true;
  _hovered = true;
  Refresh();
}
void Selectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  Refresh();
}
void Selectable::OnSelect(BaseEventData&) {
  _selected = true;
  Refresh();
}
void Selectable::OnDeselect(BaseEventData&) {
  _selected = false;
  Refresh();
}

}  // namespace engine
