#pragma once
// engine::Component: behaviour attached to a GameObject. Subclasses override
// the lifecycle hooks below; the engine calls them:
//
//   Awake        once, when the component's game object is first active in
//                the hierarchy (at AddComponent if it already is), whether or
//                not the component is enabled.
//   OnEnable     each time it becomes enabled and active in the hierarchy
//                (right after Awake the first time).
//   Start        once, before its first Update/LateUpdate/FixedUpdate: in the
//                start pass of the next frame that finds it enabled and active
//                (start passes run before the fixed steps and before Update),
//                so a component added during Update starts next frame.
//   FixedUpdate  each fixed step; Update each frame; LateUpdate each frame
//                after every Update, the routines and the tweens.
//   OnDisable    each time it stops being enabled and active (SetEnabled(false),
//                SetActive(false) on it or an ancestor, Destroy).
//   OnDestroy    once, at the end of the frame it was destroyed in, if its
//                Awake ran (see Object.h).
//   OnApplicationPause(paused), OnApplicationQuit: sent to components whose
//                game object is active in the hierarchy (enabled or not).
//   OnTransformParentChanged / OnTransformChildrenChanged: after SetParent.
//
// An inactive object's components get no calls. Only components that
// override Update, LateUpdate or FixedUpdate are put on that phase's list
// (detected when added with AddComponent<T>), so empty hooks cost nothing.
// A hook that throws is logged to the console with the component as context;
// the loop goes on with the next component.
//
// Routines started with StartRoutine belong to the component: they keep
// running while it is disabled, and stop when its game object becomes
// inactive in the hierarchy or the component is destroyed.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Runtime/Routine.h"
#include "engine/Scene/ComponentList.h"
#include "engine/Scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class RoutineRunner;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* GetGameObject() const { return _gameObject; }
  Transform* GetTransform() const;
  Scene* GetScene() const;

  // The game object's name.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, its game object active in the hierarchy, not destroyed.
  bool IsActiveAndEnabled() const { return _activeAndEnabled; }
  bool HasAwoken() const { return _awoken; }
  bool HasStarted() const { return _started; }

  // Shortcuts for the same queries on the game object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Starts a routine owned by this component; its first step runs now, inside
  // this call. Fails (logged, empty handle, the routine is dropped) when the
  // game object is inactive in the hierarchy or the component is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one of this component's routines (and what it waits on); a handle
  // that is not running (finished, stopped, another owner's) is ignored.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;
  size_t RunningRoutineCount() const;

  // Bits of the per-frame hooks a component type overrides.
  enum Callbacks : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllCallbacks = 7 };
  uint8_t CallbackMask() const { return _callbacks; }
  template <class T>
  static constexpr uint8_t CallbacksOf();

  // How many engine calls into component hooks are running right now.
  static int HookDepth() { return _hookDepth; }

 protected:
  Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

  void RequestDestroy(bool immediate) override;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Transform;
  friend class ComponentList;
  friend class ComponentSearch;

  // Brings the enabled-and-active state in line with the flags, calling
  // Awake/OnEnable/OnDisable and updating the phase lists.
  void RefreshActiveState();
  void CallHook(void (Component::*hook)());
  void RunStart();
  void AddToPhaseLists();
  void RemoveFromLists();
  void StopOwnRoutines();

  static inline int _hookDepth = 0;
  GameObject* _gameObject = nullptr;
  uint8_t _callbacks = kAllCallbacks;
  bool _enabled = true;
  bool _activeAndEnabled = false;
  bool _awoken = false;
  bool _started = false;
  bool _destroyCalled = false;  // OnDestroy ran
  bool _dying = false;          // Destroy is running its OnDisable
  bool _mayHaveRoutines = false;
  int32_t _listSlot[kComponentListKinds] = {-1, -1, -1, -1};
  int32_t _classNumber = -1;  // ComponentSearch's, from the first time it turns active
};

template <class T>
constexpr uint8_t Component::CallbacksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  uint8_t mask = 0;
  // A hook found unchanged on Component is not overridden; a hook that T
  // declares itself (accessible or not) is.
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
  } else {
    mask |= kUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
  } else {
    mask |= kLateUpdate;
  }
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
  } else {
    mask |= kFixedUpdate;
  }
  return mask;
}

}  // namespace engine

#include "engine/Scene/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
