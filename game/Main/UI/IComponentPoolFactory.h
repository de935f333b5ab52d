#pragma once
// A pool of view instances placed in a scene next to the list that uses them.
//
//   auto* row = _pool->Get<LeaderboardRowView>();   // next sibling index under Content
//   _pool->Release(row);                             // deactivated, back in the queue
//   _pool->ReleaseAllInstances();                    // when the list is rebuilt
#include <typeinfo>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

namespace engine {
class Transform;
}

namespace game {

class IComponentPoolFactory {
 public:
  using Picker = engine::Component* (*)(engine::GameObject*);

  virtual ~IComponentPoolFactory() = default;
  virtual engine::Transform* Content() const = 0;
  virtual int CountInstances() const = 0;

  template <class T>
  T* Get() {
    return Get<T>(CountInstances());
  }
  template <class T>
  T* Get(int sublingIndex) {
    return dynamic_cast<T*>(Take(sublingIndex, &Pick<T>));
  }
  template <class T>
  void Release(T* component) {
    if (component != nullptr) ReleaseObject(component->GetGameObject());
  }
  virtual void ReleaseAllInstances() = 0;
  virtual void Dispose() = 0;

 protected:
  // Hands out one instance and returns the component that `pick` finds on it.
  virtual engine::Component* Take(int sublingIndex, Picker pick) = 0;
  virtual void ReleaseObject(engine::GameObject* instance) = 0;

  template <class T>
  static engine::Component* Pick(engine::GameObject* object) {
    return object == nullptr ? nullptr : dynamic_cast<engine::Component*>(object->GetComponent<T>());
  }
};

}  // namespace game
