/*
 * Keeps a component's hooks, phase lists, active count and routines in step with its enabled flag
 * and the state of its game object. SetEnabled and RequestDestroy go through RefreshActiveState,
 * which compares the wanted state with the recorded one and acts on a change. A newly active
 * component first joins the Start list; RunStart then puts it in the lists of the phases it has
 * callbacks for. Its routines live in the scene's runner, tagged with the component as owner.
 */
#include "engine/Scene/Component.h"

#include <exception>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Core/TypeNames.h"
#include "engine/Scene/ComponentSearch.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
  // A component freed while still active has not had its decrement from RefreshActiveState, so the
  // count is balanced here.
  if (_activeAndEnabled && _classNumber >= 0) ComponentSearch::CountActive(_classNumber, -1);
  if (_gameObject != nullptr && _gameObject->_scene != nullptr) {
    RemoveFromLists();
    if (_mayHaveRoutines) _gameObject->_scene->Routines().StopOwnedBy(this);
  }
}

Transform* Component::GetTransform() const {
  return _gameObject->GetTransform();
}

Scene* Component::GetScene() const {
  return _gameObject->GetScene();
}

const std::string& Component::Name() const {
  static const std::string kNone;
  return _gameObject != nullptr ? _gameObject->Name() : kNone;
}

void Component::SetName(std::string name) {
  if (_gameObject != nullptr) _gameObject->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshActiveState();
}

// Exceptions are logged and go no further, so callers carry on: a component whose Start threw
// still joins its phase lists.
void Component::CallHook(void (Component::*hook)()) {
  struct Depth {
    Depth() { ++_hookDepth; }
    ~Depth() { --_hookDepth; }
  } depth;
  try {
    (this->*hook)();
  } catch (const std::exception& e) {
    Console::Exception(e, this);
  } catch (...) {
    Console::Error("A non-standard exception left a hook of " + TypeNames::FullOfObject(*this), this);
  }
}

void Component::RefreshActiveState() {
  if (_gameObject == nullptr) return;
  bool objectActive = !IsDestroyed() && !_dying && _gameObject->_activeInHierarchy;
  if (objectActive && !_awoken) {
    // Set before the call, so a refresh triggered from inside Awake does not run it twice. Awake
    // does not depend on _enabled, only on the object being active.
    _awoken = true;
    CallHook(&Component::Awake);
    // Awake may have deactivated or destroyed the object, so the state is worked out afresh.
    objectActive = !IsDestroyed() && !_dying && _gameObject->_activeInHierarchy;
  }
  bool target = objectActive && _enabled;
  if (target == _activeAndEnabled) return;
  // Recorded before the hooks: if OnEnable calls SetEnabled(false), the nested refresh sees true
  // against false, leaves the lists and runs OnDisable before OnEnable returns.
  _activeAndEnabled = target;
  if (_classNumber < 0) _classNumber = ComponentSearch::ClassNumberOf(*this);
  ComponentSearch::CountActive(_classNumber, target ? 1 : -1);
  if (target) {
    if (_started) {
      AddToPhaseLists();
    } else {
      _gameObject->_scene->List(ComponentListKind::Start).Add(this);
    }
    CallHook(&Component::OnEnable);
  } else {
    RemoveFromLists();
    CallHook(&Component::OnDisable);
  }
}

void Component::RunStart() {
  // Set first, so a component that Start disables goes straight to the phase lists when enabled
  // again, not back to the Start list.
  _started = true;
  CallHook(&Component::Start);
  if (_activeAndEnabled) AddToPhaseLists();
}

void Component::AddToPhaseLists() {
  Scene* scene = _gameObject->_scene;
  if (_callbacks & kUpdate) scene->List(ComponentListKind::Update).Add(this);
  if (_callbacks & kLateUpdate) scene->List(ComponentListKind::LateUpdate).Add(this);
  if (_callbacks & kFixedUpdate) scene->List(ComponentListKind::FixedUpdate).Add(this);
}

void Component::RemoveFromLists() {
  Scene* scene = _gameObject->_scene;
  for (int k = 0; k < kComponentListKinds; ++k) {
    if (_listSlot[k] >= 0) scene->_lists[k].Remove(this);
  }
}

void Component::StopOwnRoutines() {
  if (!_mayHaveRoutines) return;
  _mayHaveRoutines = false;
  _gameObject->_scene->Routines().StopOwnedBy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // _enabled is not checked: a disabled component on an active object may still start routines.
  if (IsDestroyed() || _dying || !_gameObject->_activeInHierarchy) {
    Console::Error("A routine cannot start on " + TypeNames::FullOfObject(*this) + " of \"" + Name() +
                       "\": the game object is inactive or destroyed",
                   this);
    return {};
  }
  // Set before the runner's Start, which runs the first step at once; that step may already count
  // or stop this component's routines.
  _mayHaveRoutines = true;
  return _gameObject->_scene->Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  RoutineRunner& runner = _gameObject->_scene->Routines();
  // A handle to another component's routine is ignored.
  if (runner.OwnerOf(handle) == this) runner.Stop(handle);
}

void Component::StopAllRoutines() {
  if (_mayHaveRoutines) _gameObject->_scene->Routines().StopOwnedBy(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return _gameObject->_scene->Routines().OwnerOf(handle) == this;
}

size_t Component::RunningRoutineCount() const {
  return _mayHaveRoutines ? _gameObject->_scene->Routines().CountOwnedBy(this) : 0;
}

void Component::RequestDestroy(bool immediate) {
  if (IsDestroyed() || _dying) return;
  if (dynamic_cast<Transform*>(this) != nullptr) {
    Console::Error("A Transform cannot be destroyed on its own; destroy its game object instead", this);
    return;
  }
  Scene* scene = _gameObject->_scene;
  // Makes the refresh below compute an inactive state, and turns away a second request made from
  // OnDisable. MarkDestroyed comes after, so OnDisable runs before the component is marked
  // destroyed.
  _dying = true;
  StopOwnRoutines();
  RefreshActiveState();  // OnDisable when it was enabled
  MarkDestroyed();
  scene->QueueDestroy(this);
  if (immediate) scene->FlushDestroyedImmediate();
}

}  // namespace engine
