#pragma once
// Base of the event system's input modules: a component on the event
// system's object that turns input into UI events once per frame. The
// event system runs the first module that wants to be active.
#include <vector>

#include "engine/Events/RaycastResult.h"
#include "engine/Scene/Component.h"

namespace engine {

class EventInput;
class EventSystem;
class GameObject;
class PointerEventData;

class BaseInputModule : public Component {
 public:
  // The input this module reads: the override when one is set and alive,
  // else an EventInput on this object (added on first use).
  EventInput* GetInput();
  EventInput* InputOverride() const { return _inputOverride.Get(); }
  void SetInputOverride(EventInput* input);

  EventSystem* GetEventSystem() const;

  // Called every frame on every module.
  virtual void UpdateModule() {}
  virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  // One frame of the active module's work.
  virtual void Process() = 0;
  virtual bool IsPointerOverGameObject(int pointerId) {
    (void)pointerId;
    return false;
  }

  // The first valid hit of a sorted list (an empty result when none).
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
  // The nearest object that is an ancestor of (or equal to) both; null when
  // they share none.
  static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

 protected:
  // Sends exit to the objects the pointer leaves and enter to the objects it
  // now is over (each object up to the common ancestor).
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void OnEnable() override;
  void OnDisable() override;

  std::vector<RaycastResult> _raycastResults;

 private:
  WeakRef<EventInput> _inputOverride;
  WeakRef<EventInput> _defaultInput;
};

}  // namespace engine
