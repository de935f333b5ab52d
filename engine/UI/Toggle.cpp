/*
 * Keeps an on/off state and coordinates it with an optional group. Clicks and both public setters
 * end in Set, which may refuse a switch-off, then updates the group, the graphic and the listeners
 * in that order. Registration with the group follows the enabled state.
 */
#include "engine/UI/Toggle.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/ToggleGroup.h"

namespace engine {

void Toggle::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.Add("isOn", &Toggle::_isOn);
  f.Add("graphic", &Toggle::_graphic);
  f.Add("group", &Toggle::_group);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (_group) _group->RegisterToggle(this);
  UpdateGraphic();
}

void Toggle::OnDisable() {
  if (_group) _group->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  // A disabled toggle is not registered, so only the pointer changes then and OnEnable registers
  // it later.
  if (_group && IsActiveAndEnabled()) _group->UnregisterToggle(this);
  _group = group;
  if (_group && IsActiveAndEnabled()) {
    _group->RegisterToggle(this);
    if (_isOn) _group->NotifyToggleOn(this);
  }
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  // The last toggle on in a group that must keep one stays on.
  if (!on && _group && !_group->AllowSwitchOff() && IsActiveAndEnabled()) {
    bool other = false;
    for (Toggle* t : _group->Toggles()) other = other || (t != this && t->IsOn());
    if (!other) return;
  }
  // Stored before the group is told, so the other toggles already find this one on when they
  // switch off. Their events come before this toggle's own.
  _isOn = on;
  if (on && _group && IsActiveAndEnabled()) _group->NotifyToggleOn(this, notify);
  UpdateGraphic();
  if (notify) _onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
  if (_graphic && Object::IsAlive(_graphic)) _graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

}  // namespace engine
