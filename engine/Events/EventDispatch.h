#pragma once
// Delivering one UI event to the components of an object that implement its
// handler interface. Only active, enabled components receive it; a handler
// may disable or destroy objects on the way (those are skipped from then on).
//
//   EventDispatch::Execute(target, data, &IPointerClickHandler::OnPointerClick);
//   GameObject* handled = EventDispatch::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
//   GameObject* dragTarget = EventDispatch::GetEventHandler<IDragHandler>(hit);
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

class EventDispatch {
 public:
  // The handlers of H on the object (active, enabled components), in
  // attachment order.
  template <class H>
  static void GetHandlers(const GameObject* target, std::vector<H*>& out) {
    out.clear();
    if (!Object::IsAlive(target) || !target->ActiveInHierarchy()) return;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
      Component* c = target->ComponentAt(i);
      if (!Object::IsAlive(c) || !c->IsActiveAndEnabled()) continue;
      if (H* h = dynamic_cast<H*>(c)) out.push_back(h);
    }
  }

  template <class H>
  static bool CanHandle(const GameObject* target) {
    if (!Object::IsAlive(target) || !target->ActiveInHierarchy()) return false;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
      Component* c = target->ComponentAt(i);
      if (Object::IsAlive(c) && c->IsActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr) return true;
    }
    return false;
  }

  // Calls the handler method on every handler of the object; true when there
  // was at least one.
  template <class H, class D, class A>
  static bool Execute(GameObject* target, D& data, void (H::*method)(A&)) {
    std::vector<H*> handlers;
    GetHandlers<H>(target, handlers);
    for (H* h : handlers) {
      auto* c = dynamic_cast<Component*>(h);
      if (c != nullptr && (!Object::IsAlive(c) || !c->IsActiveAndEnabled())) continue;
      (h->*method)(data);
    }
    return !handlers.empty();
  }

  // The object itself or its nearest ancestor with a handler of H; null when
  // none.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* g = start; Object::IsAlive(g);) {
      if (CanHandle<H>(g)) return g;
      Transform* parent = g->GetTransform()->Parent();
      g = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    return nullptr;
  }

  // Delivers to the nearest object (itself or an ancestor) with a handler;
  // returns that object, or null when none handled it.
  template <class H, class D, class A>
  static GameObject* ExecuteHierarchy(GameObject* start, D& data, void (H::*method)(A&)) {
    GameObject* target = GetEventHandler<H>(start);
    if (target != nullptr) Execute(target, data, method);
    return target;
  }
};

}  // namespace engine
