#pragma once
// Pools the instances of several view templates, keyed by the component type
// asked for. Each type has its own first-in first-out queue of free instances
// and its own set of handed-out ones, both made on first use. An instance is
// made from the first template whose root carries the asked type.
//
//   auto* card = _pool->Get<BoosterCardView>(row);  // under `row` (null: Content)
//   _pool->Release(card);                           // keyed by BoosterCardView
//   _pool->ReleaseAllInstances();                   // when the list is rebuilt
//
// Template fields: "_prefabs" (view templates), "_content", "_poolStorage"
// (optional).
#include <deque>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Resources/Template.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class MultiplyComponentPoolFactory : public engine::Component {
 public:
  // A component type as a pool key, with the way to find it on an object.
  struct ComponentType {
    std::type_index key = typeid(void);
    engine::Component* (*pick)(engine::GameObject*) = nullptr;
    bool (*is)(const engine::Component*) = nullptr;
    bool onEveryObject = false;  // the transform

    template <class T>
    static ComponentType Of() {
      ComponentType t;
      t.key = typeid(T);
      t.pick = [](engine::GameObject* object) -> engine::Component* {
        return object == nullptr ? nullptr : dynamic_cast<engine::Component*>(object->GetComponent<T>());
      };
      t.is = [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
      t.onEveryObject = std::is_same_v<T, engine::Transform>;
      return t;
    }
  };
  using Instances = std::vector<engine::WeakRef<engine::GameObject>>;
  using Queue = std::deque<engine::WeakRef<engine::GameObject>>;

  engine::Transform* Content() const { return _content.Get(); }
  // The number of component types with a handed-out set (not of instances).
  int CountInstances() const { return static_cast<int>(_instances.size()); }

  // Hands out an instance carrying `type` under `parent` (null: Content) and
  // returns that component; null when no template carries the type.
  engine::Component* Get(const ComponentType& type, engine::Transform* parent = nullptr);
  template <class T>
  T* Get(engine::Transform* parent = nullptr) {
    return dynamic_cast<T*>(Get(ComponentType::Of<T>(), parent));
  }
  // Takes back an instance handed out under the key T.
  template <class T>
  void Release(T* component) {
    if (component != nullptr) ReleaseObject(typeid(T), component->GetGameObject());
  }
  // The same, keyed by the component's own run-time type.
  void ReleaseComponent(engine::Component* component);
  void ReleaseAllInstances();
  void Dispose();

  // The queue and the set of a type, made empty when missing.
  Queue& GetPool(std::type_index type);
  Instances& GetInstances(std::type_index type);
  // A new copy (without a parent) of the first template whose root carries
  // `type`; null when none does.
  engine::GameObject* GetInstance(const ComponentType& type) const;

  void Configure(std::vector<std::shared_ptr<engine::Template>> prefabs, engine::Transform* content,
                 engine::Transform* poolStorage);
  static void DeclareFields(engine::FieldList& f);

 private:
  void ReleaseObject(std::type_index type, engine::GameObject* instance);
  engine::Transform* Storage() const { return _poolStorage.Get(); }

  std::vector<std::shared_ptr<engine::Template>> _prefabs;
  engine::WeakRef<engine::Transform> _content;
  engine::WeakRef<engine::Transform> _poolStorage;
  std::map<std::type_index, Instances> _instances;
  std::map<std::type_index, Queue> _pool;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MultiplyComponentPoolFactory, "Game.UI.MultiplyComponentPoolFactory")
