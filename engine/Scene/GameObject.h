#pragma once
// engine::GameObject: a named node of a scene with a Transform (or a
// RectTransform) and an ordered list of components. Game objects are owned by
// their Scene; code holds raw pointers within a frame and WeakRef across
// frames.
//
//   auto* panel = engine::GameObject::Create("Panel");            // active scene root
//   auto* button = engine::GameObject::CreateWithRect("BtnClose", panel->GetTransform());
//   auto* view = button->AddComponent<MyView>(args...);
//   panel->GetTransform()->Find("BtnClose");                       // by path
//   engine::Object::Destroy(panel);                                // with its children
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Scene/Object.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

class GameObject final : public Object {
 public:
  // A new active game object with a plain Transform, a child of the given
  // parent (in the parent's scene) or a root of the active scene. Throws
  // std::logic_error when there is no parent and no active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same with a RectTransform.
  static GameObject* CreateWithRect(std::string name, Transform* parent = nullptr);
  // The first game object active in the hierarchy of the loaded scenes whose
  // path ends with the given path ("Panel/BtnClose"); a leading "/" anchors
  // the path at a root ("/Canvas/Panel"). Null when none.
  static GameObject* Find(std::string_view path);

  ~GameObject() override;

  const std::string& Name() const override;
  void SetName(std::string name) override;

  Scene* GetScene() const { return _scene; }
  Transform* GetTransform() const { return _transform; }
  // Null when the game object has a plain Transform.
  RectTransform* GetRectTransform() const;

  bool ActiveSelf() const { return _activeSelf; }
  // Active itself and every ancestor active; false once destroyed.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Runs Awake/OnEnable (activating) or OnDisable (deactivating) on the
  // components of the subtree whose state changes, parents before children,
  // and stops the routines of components that become inactive.
  void SetActive(bool active);

  // Creates a component of type T (constructed with the arguments), attaches
  // it and, if the game object is active in the hierarchy, runs its Awake
  // and (if enabled) OnEnable before returning.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // For loaders that create components by type name. The component's
  // per-frame hooks are all assumed overridden.
  Component* AddComponent(std::unique_ptr<Component> component);

  // Queries include disabled components and skip destroyed ones; the order
  // is the order of attachment (the transform first).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;  // appends
  // This object and its descendants, depth first in sibling order; game
  // objects inactive in the hierarchy are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;  // appends
  // This object and its ancestors, nearest first.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  size_t ComponentCount() const { return _components.size(); }
  // By attachment order; may return a destroyed component until the end of
  // the frame.
  Component* ComponentAt(size_t index) const { return _components[index].get(); }

 protected:
  void RequestDestroy(bool immediate) override;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  GameObject(Scene* scene, std::string name);
  static GameObject* CreateIn(Scene* scene, std::string name, Transform* parent, bool rect);
  Component* Attach(std::unique_ptr<Component> component, uint8_t callbacks);
  // Recomputes the hierarchy state of this subtree and runs the hooks.
  void RefreshHierarchyState();
  void CollectHierarchyChanges(bool parentActive, std::vector<GameObject*>& changed);
  static void ApplyHierarchyChanges(const std::vector<GameObject*>& changed);
  void MarkSubtreeDestroyed();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  template <class T>
  T* FindInChildren(bool includeInactive) const;
  // Helpers that keep Transform.h out of this header.
  static const GameObject* ParentOf(const GameObject* object);
  static size_t ChildCountOf(const GameObject* object);
  static const GameObject* ChildOf(const GameObject* object, size_t index);

  Scene* _scene;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  size_t _sceneSlot = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _dying = false;  // Destroy is running the OnDisable hooks
};

}  // namespace engine

#include "engine/Scene/Component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_base_of_v<Transform, T>,
                "a game object gets its transform at creation (Create / CreateWithRect)");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Attach(std::move(component), Component::CallbacksOf<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (IsDestroyed() || (!includeInactive && !_activeInHierarchy)) return;
  GetComponents(out);
  size_t n = ChildCountOf(this);
  for (size_t i = 0; i < n; ++i) ChildOf(this, i)->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::FindInChildren(bool includeInactive) const {
  if (IsDestroyed() || (!includeInactive && !_activeInHierarchy)) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  size_t n = ChildCountOf(this);
  for (size_t i = 0; i < n; ++i) {
    if (T* t = ChildOf(this, i)->template FindInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FindInChildren<T>(includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g != nullptr; g = ParentOf(g)) {
    if (!includeInactive && !g->_activeInHierarchy) continue;
    if (auto* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const GameObject* g = this; g != nullptr; g = ParentOf(g)) {
    if (!includeInactive && !g->_activeInHierarchy) continue;
    g->GetComponents(out);
  }
  return out;
}

}  // namespace engine
