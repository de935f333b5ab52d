/*
 * Drives the UI input modules once per frame and keeps track of the selected object. Enabling puts
 * the system at the end of a shared list whose last entry is the current one, collects the modules
 * and subscribes Tick to the loop; disabling unsubscribes, deactivates the running module and
 * leaves the list. Tick lets the modules update, switches to the first that wants to be active and
 * has it process input. RaycastAll gathers the raycasters' hits and sorts them.
 */
#include "engine/Events/EventSystem.h"

#include <algorithm>

#include "engine/Events/BaseInputModule.h"
#include "engine/Events/BaseRaycaster.h"
#include "engine/Events/EventDispatch.h"
#include "engine/Events/IDeselectHandler.h"
#include "engine/Events/ISelectHandler.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Resources/ComponentRegistry.h"

namespace engine {

namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> all;
  return all;
}
// Runs after engine::Input's update in the same phase.
constexpr int kTickOrder = 100;
}  // namespace

EventSystem* EventSystem::Current() {
  auto& all = Systems();
  return all.empty() ? nullptr : all.back();
}

const std::vector<EventSystem*>& EventSystem::All() {
  return Systems();
}

void EventSystem::DeclareFields(FieldList& f) {
  f.Add("pixelDragThreshold", &EventSystem::_dragThreshold);
}

void EventSystem::OnEnable() {
  auto& all = Systems();
  // Removing first avoids a duplicate entry and moves the system to the back. With A and B enabled
  // in that order B is current; disabling B makes A current again.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  all.push_back(this);
  UpdateModules();
  if (Loop* loop = Loop::Current())
    _tick = loop->Subscribe(
        LoopPhase::Input, [this] { Tick(); }, kTickOrder);
}

void EventSystem::OnDisable() {
  _tick.Reset();
  if (BaseInputModule* m = _currentModule.Get()) m->DeactivateModule();
  _currentModule.Reset();
  auto& all = Systems();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void EventSystem::OnDestroy() {
  auto& all = Systems();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void EventSystem::UpdateModules() {
  _modules.clear();
  for (BaseInputModule* m : GetGameObject()->GetComponents<BaseInputModule>()) {
    // Modules that are disabled now are left out, and enabling one later has no effect on the list
    // until this runs again.
    if (m->IsActiveAndEnabled()) _modules.emplace_back(m);
  }
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* data) {
  if (_selecting) return;
  if (selected == _selected.Get()) return;
  // Handlers may call back in here; the flag makes such calls return. OnDeselect still sees the
  // old object as selected, OnSelect the new one.
  _selecting = true;
  BaseEventData local(this);
  BaseEventData& d = data != nullptr ? *data : local;
  if (GameObject* old = _selected.Get()) EventDispatch::Execute(old, d, &IDeselectHandler::OnDeselect);
  _selected = selected;
  if (selected != nullptr) EventDispatch::Execute(selected, d, &ISelectHandler::OnSelect);
  _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  // A raycaster may switch raycasters on or off while raycasting: work on a copy.
  std::vector<BaseRaycaster*> raycasters = BaseRaycaster::All();
  for (BaseRaycaster* r : raycasters) {
    if (!Object::IsAlive(r) || !r->IsActiveAndEnabled()) continue;
    r->Raycast(data, results);
  }
  // Stable, so hits that Above ranks equal stay in the order they were appended, which follows the
  // order the raycasters were enabled.
  std::stable_sort(results.begin(), results.end(), RaycastResult::Above);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  BaseInputModule* m = _currentModule.Get();
  return m != nullptr && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
  BaseInputModule* old = _currentModule.Get();
  if (old == module) return;
  if (old != nullptr) old->DeactivateModule();
  // Set before activation, so code run by ActivateModule already finds the new module as the
  // current one.
  _currentModule = module;
  if (module != nullptr) module->ActivateModule();
}

void EventSystem::Tick() {
  if (Current() != this || !IsActiveAndEnabled()) return;
  for (auto& m : _modules) {
    if (BaseInputModule* module = m.Get()) module->UpdateModule();
  }
  BaseInputModule* active = nullptr;
  for (auto& m : _modules) {
    BaseInputModule* module = m.Get();
    if (module != nullptr && module->IsActiveAndEnabled() && module->ShouldActivateModule()) {
      active = module;
      break;
    }
  }
  // With no willing module this passes null, which deactivates the previous one.
  ChangeModule(active);
  if (active != nullptr) active->Process();
}

}  // namespace engine
