#include "engine/Scene/GameObject.h"

#include <stdexcept>

#include "engine/Core/Console.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : _scene(scene) {
  Object::SetName(std::move(name));
}

GameObject::~GameObject() = default;

const std::string& GameObject::Name() const {
  return Object::Name();
}

void GameObject::SetName(std::string name) {
  Object::SetName(std::move(name));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Scene* scene = parent != nullptr ? parent->GetScene() : Scene::Active();
  if (scene == nullptr) throw std::logic_error("GameObject::Create: no scene is alive");
  return CreateIn(scene, std::move(name), parent, false);
}

GameObject* GameObject::CreateWithRect(std::string name, Transform* parent) {
  Scene* scene = parent != nullptr ? parent->GetScene() : Scene::Active();
  if (scene == nullptr) throw std::logic_error("GameObject::CreateWithRect: no scene is alive");
  return CreateIn(scene, std::move(name), parent, true);
}

GameObject* GameObject::CreateIn(Scene* scene, std::string name, Transform* parent, bool rect) {
  if (parent != nullptr && parent->IsDestroyed()) {
    Console::Error("GameObject \"" + name +
                   "\" was to be created under a destroyed parent; it is a root instead");
    parent = nullptr;
  }
  GameObject* object = scene->Adopt(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name))));
  std::unique_ptr<Transform> transform;
  if (rect) {
    transform = std::make_unique<RectTransform>();
  } else {
    transform = std::make_unique<Transform>();
  }
  transform->_gameObject = object;
  transform->_callbacks = 0;
  transform->_started = true;
  object->_transform = transform.get();
  object->_components.push_back(std::move(transform));
  object->_transform->LinkTo(parent);
  object->RefreshHierarchyState();
  return object;
}

GameObject* GameObject::Find(std::string_view path) {
  for (Scene* scene : Scene::Loaded()) {
    if (GameObject* found = scene->Find(path)) return found;
  }
  return nullptr;
}

RectTransform* GameObject::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(_transform);
}

void GameObject::SetActive(bool active) {
  if (IsDestroyed() || _activeSelf == active) return;
  _activeSelf = active;
  RefreshHierarchyState();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (dynamic_cast<Transform*>(component.get()) != nullptr) {
    Console::Error("A game object gets its transform when it is created; AddComponent of a Transform refused",
                   this);
    return nullptr;
  }
  return Attach(std::move(component), Component::kAllCallbacks);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
  Component* raw = component.get();
  raw->_gameObject = this;
  raw->_callbacks = callbacks;
  _components.push_back(std::move(component));
  if (IsDestroyed()) {
    // Goes with its game object at the end of the frame, never awoken.
    raw->MarkDestroyed();
  } else {
    raw->RefreshActiveState();
  }
  return raw;
}

void GameObject::CollectHierarchyChanges(bool parentActive, std::vector<GameObject*>& changed) {
  bool active = parentActive && _activeSelf && !_dying && !IsDestroyed();
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  changed.push_back(this);
  for (Transform* child : _transform->_children)
    child->GetGameObject()->CollectHierarchyChanges(active, changed);
}

void GameObject::ApplyHierarchyChanges(const std::vector<GameObject*>& changed) {
  // Objects stay in memory until the end of the frame, so the pointers hold
  // even when a hook destroys some of them; every component re-reads the
  // current state, so hooks that change activity again are fine too.
  for (GameObject* object : changed) {
    if (!object->_activeInHierarchy) {
      for (auto& c : object->_components) c->StopOwnRoutines();
    }
    for (size_t i = 0; i < object->_components.size(); ++i) object->_components[i]->RefreshActiveState();
  }
}

void GameObject::RefreshHierarchyState() {
  Transform* parent = _transform->_parent;
  bool parentActive = parent == nullptr || parent->GetGameObject()->_activeInHierarchy;
  std::vector<GameObject*> changed;
  CollectHierarchyChanges(parentActive, changed);
  if (!changed.empty()) ApplyHierarchyChanges(changed);
}

void GameObject::MarkSubtreeDestroyed() {
  MarkDestroyed();
  _activeInHierarchy = false;
  for (auto& c : _components) {
    c->_mayHaveRoutines = false;
    if (!c->IsDestroyed()) c->MarkDestroyed();
  }
  for (Transform* child : _transform->_children) {
    GameObject* g = child->GetGameObject();
    // A child that a hook moved here after its own destruction stays as it is.
    if (!g->IsDestroyed()) g->MarkSubtreeDestroyed();
  }
}

void GameObject::RequestDestroy(bool immediate) {
  if (IsDestroyed() || _dying) return;
  Scene* scene = _scene;
  // 1. Deactivate the subtree (OnDisable hooks, routines stop) while the
  //    hierarchy is still intact.
  _dying = true;
  RefreshHierarchyState();
  // Routines of components on already inactive objects cannot be running,
  // but a component destroyed while its object was inactive may have left
  // some; stop everything under the subtree.
  std::vector<Transform*> stack{_transform};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    for (auto& c : t->GetGameObject()->_components) c->StopOwnRoutines();
    for (Transform* child : t->_children) stack.push_back(child);
  }
  // 2. Detach from the parent (or the roots) and mark everything destroyed.
  Transform* oldParent = _transform->_parent;
  _transform->Unlink();
  MarkSubtreeDestroyed();
  if (oldParent != nullptr && !oldParent->IsDestroyed()) oldParent->NotifyChildrenChanged();
  scene->QueueDestroy(this);
  if (immediate) scene->FlushDestroyedImmediate();
}

const GameObject* GameObject::ParentOf(const GameObject* object) {
  Transform* p = object->_transform->_parent;
  return p != nullptr ? p->GetGameObject() : nullptr;
}

size_t GameObject::ChildCountOf(const GameObject* object) {
  return object->_transform->_children.size();
}

const GameObject* GameObject::ChildOf(const GameObject* object, size_t index) {
  return object->_transform->_children[index]->GetGameObject();
}

}  // namespace engine
