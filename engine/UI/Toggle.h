#pragma once
// A toggle: on or off (its graphic, the check mark, shows when on), raising
// its value event on each change; in a toggle group only one is on.
#include "engine/Events/IPointerClickHandler.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  virtual void SetIsOn(bool on);
  // Sets the state without raising the value event.
  void SetIsOnWithoutNotify(bool on);
  Graphic* CheckGraphic() const { return _graphic; }
  void SetCheckGraphic(Graphic* g) {
    _graphic = g;
    UpdateGraphic();
  }
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);
  UIEvent<bool>& OnValueChanged() { return _onValueChanged; }
  void OnPointerClick(PointerEventData& e) override;
  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool _isOn = true;
  Graphic* _graphic = nullptr;
  // Weak: a group destroyed before its toggles must not be touched afterwards.
  WeakRef<ToggleGroup> _group;
  UIEvent<bool> _onValueChanged;
};

}  // namespace engine
