#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class Toggle;
class FieldList;

class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // A toggle of the group turned on: the others turn off (raising their value
  // events only when `notify`).
  void NotifyToggleOn(Toggle* t, bool notify = true);
  bool AnyTogglesOn() const;
  void SetAllTogglesOff();
  const std::vector<Toggle*>& Toggles() const { return _toggles; }
  static void DeclareFields(FieldList& f);

 private:
  bool _allowSwitchOff = false;
  std::vector<Toggle*> _toggles;
};

}  // namespace engine
