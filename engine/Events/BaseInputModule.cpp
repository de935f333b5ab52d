/*
 * Gives input modules their shared parts: the choice of input source, the notice to the event
 * system when a module goes on or off, and the enter and exit events that follow the pointer.
 * HandlePointerExitAndEnter relies on FindCommonRoot and keeps its state in the event data, where
 * pointerEnter is the object last entered and hovered holds the objects that were sent an enter
 * event.
 */
#include "engine/Events/BaseInputModule.h"

#include <algorithm>

#include "engine/Events/EventDispatch.h"
#include "engine/Events/EventInput.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/IPointerEnterHandler.h"
#include "engine/Events/IPointerExitHandler.h"
#include "engine/Events/PointerEventData.h"

namespace engine {

EventInput* BaseInputModule::GetInput() {
  if (EventInput* o = _inputOverride.Get()) return o;
  if (EventInput* d = _defaultInput.Get()) return d;
  EventInput* found = nullptr;
  for (EventInput* candidate : GetGameObject()->GetComponents<EventInput>()) {
    // An exact type match: a component of a class derived from EventInput does not serve as the
    // default.
    if (typeid(*candidate) == typeid(EventInput)) {
      found = candidate;
      break;
    }
  }
  if (found == nullptr) found = GetGameObject()->AddComponent<EventInput>();
  _defaultInput = found;
  return found;
}

void BaseInputModule::SetInputOverride(EventInput* input) {
  _inputOverride = input;
}

EventSystem* BaseInputModule::GetEventSystem() const {
  return GetComponent<EventSystem>();
}

void BaseInputModule::OnEnable() {
  if (EventSystem* es = GetEventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (EventSystem* es = GetEventSystem()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
  for (const RaycastResult& r : results)
    if (r.IsValid()) return r;
  return {};
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
  if (!Object::IsAlive(a) || !Object::IsAlive(b)) return nullptr;
  // For each ancestor of a, starting with a itself, this walks up from b, so the first match is
  // the nearest shared one.
  for (Transform* ta = a->GetTransform(); ta != nullptr; ta = ta->Parent()) {
    for (Transform* tb = b->GetTransform(); tb != nullptr; tb = tb->Parent()) {
      if (ta == tb) return ta->GetGameObject();
    }
  }
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  if (newEnter == nullptr || oldEnter == nullptr) {
    // Leave everything that was hovered.
    std::vector<WeakRef<GameObject>> hovered;
    // Swapped out first, so a handler that changes data.hovered cannot disturb the loop.
    hovered.swap(data.hovered);
    for (auto& h : hovered) {
      if (GameObject* g = h.Get()) EventDispatch::Execute(g, data, &IPointerExitHandler::OnPointerExit);
    }
    if (newEnter == nullptr) {
      data.pointerEnter.Reset();
      return;
    }
  }
  if (oldEnter == newEnter && oldEnter != nullptr) return;

  // Moving from A to B, both children of P, exits A and enters B; P is the stop and hears nothing.
  // With no old object the common root is null, and the enter events run up to the topmost parent.
  GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
  Transform* stop = commonRoot != nullptr ? commonRoot->GetTransform() : nullptr;
  if (oldEnter != nullptr) {
    for (Transform* t = oldEnter->GetTransform(); t != nullptr && t != stop; t = t->Parent()) {
      GameObject* g = t->GetGameObject();
      EventDispatch::Execute(g, data, &IPointerExitHandler::OnPointerExit);
      data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                        [g](const WeakRef<GameObject>& h) { return h.Get() == g || !h; }),
                         data.hovered.end());
    }
  }
  // Set before the enter events, so their handlers already see the new object.
  data.pointerEnter = newEnter;
  for (Transform* t = newEnter->GetTransform(); t != nullptr && t != stop; t = t->Parent()) {
    GameObject* g = t->GetGameObject();
    EventDispatch::Execute(g, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(g);
  }
}

}  // namespace engine
