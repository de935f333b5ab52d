/*
 * Switches the other toggles off when one turns on. Toggle::Set calls NotifyToggleOn, which calls
 * back into the other toggles' setters; the exchange ends there because switching off does not
 * notify the group.
 */
#include "engine/UI/ToggleGroup.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Toggle.h"

namespace engine {

void ToggleGroup::DeclareFields(FieldList& f) {
  f.Add("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), t), _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Loops over a copy, since a listener may register or unregister toggles and so change _toggles.
  for (Toggle* t : std::vector<Toggle*>(_toggles))
    if (t != on && t->IsOn()) {
      bool allow = _allowSwitchOff;
      _allowSwitchOff = true;
      if (notify)
        t->SetIsOn(false);
      else
        t->SetIsOnWithoutNotify(false);
      _allowSwitchOff = allow;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
  bool allow = _allowSwitchOff;
  // Lifted for the loop, otherwise Toggle::Set would refuse to switch off the last toggle that is
  // on.
  _allowSwitchOff = true;
  for (Toggle* t : std::vector<Toggle*>(_toggles)) t->SetIsOn(false);
  _allowSwitchOff = allow;
}

}  // namespace engine
