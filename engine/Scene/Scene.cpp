/*
 * Owns the game objects of a scene, runs their component hooks phase by phase and carries out
 * their destruction. Destroyed objects and components wait in two queues until FlushDestroyed
 * drains them, calling OnDestroy before the memory goes. Hooks may change the per-phase lists in
 * mid-walk, so the passes go by index, skip null entries and compact at the end. A process-wide
 * list records the live scenes; when the active one dies, the oldest one left takes over.
 */
#include "engine/Scene/Scene.h"

#include <algorithm>

#include "engine/Core/Console.h"
#include "engine/Runtime/RoutineRunner.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

namespace {
std::vector<Scene*>& LoadedScenes() {
  static std::vector<Scene*> scenes;
  return scenes;
}
Scene* g_activeScene = nullptr;

// Splits "a/b/c" into its names; a leading "/" sets anchored.
std::vector<std::string_view> SplitPath(std::string_view path, bool& anchored) {
  anchored = !path.empty() && path.front() == '/';
  if (anchored) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The condition admits start equal to the size, so a trailing slash yields an empty last name:
  // "a/" gives "a" and "".
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) {
      parts.push_back(path.substr(start));
      break;
    }
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

bool MatchesPath(const Transform* t, const std::vector<std::string_view>& parts, bool anchored) {
  // Compares from the last name upwards: "b/c" fits a transform c whose parent is b, at any depth.
  // An anchored path must also end at a root.
  for (size_t i = parts.size(); i-- > 0;) {
    if (t == nullptr || t->GetGameObject()->Name() != parts[i]) return false;
    t = t->Parent();
  }
  return !anchored || t == nullptr;
}

const Transform* FindInSubtree(const Transform* t, const std::vector<std::string_view>& parts,
                               bool anchored) {
  // An inactive object hides its whole subtree from the search.
  if (!t->GetGameObject()->ActiveInHierarchy()) return nullptr;
  if (MatchesPath(t, parts, anchored)) return t;
  for (const Transform* child : t->Children()) {
    if (const Transform* found = FindInSubtree(child, parts, anchored)) return found;
  }
  return nullptr;
}
}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {
  LoadedScenes().push_back(this);
  if (g_activeScene == nullptr) g_activeScene = this;
}

Scene::~Scene() {
  // Runs before the scene leaves the list, so teardown hooks still find it in Loaded().
  TearDown();
  auto& scenes = LoadedScenes();
  scenes.erase(std::remove(scenes.begin(), scenes.end(), this), scenes.end());
  if (g_activeScene == this) g_activeScene = scenes.empty() ? nullptr : scenes.front();
}

Scene* Scene::Active() {
  return g_activeScene;
}

void Scene::SetActive() {
  g_activeScene = this;
}

const std::vector<Scene*>& Scene::Loaded() {
  return LoadedScenes();
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  if (parent != nullptr && parent->GetScene() != this) {
    Console::Error("Scene::CreateGameObject: the parent belongs to another scene; created as a root");
    parent = nullptr;
  }
  return GameObject::CreateIn(this, std::move(name), parent, false);
}

GameObject* Scene::CreateGameObjectWithRect(std::string name, Transform* parent) {
  if (parent != nullptr && parent->GetScene() != this) {
    Console::Error("Scene::CreateGameObjectWithRect: the parent belongs to another scene; created as a root");
    parent = nullptr;
  }
  return GameObject::CreateIn(this, std::move(name), parent, true);
}

std::vector<GameObject*> Scene::RootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (Transform* t : _roots) out.push_back(t->GetGameObject());
  return out;
}

GameObject* Scene::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  bool anchored = false;
  std::vector<std::string_view> parts = SplitPath(path, anchored);
  for (const Transform* root : _roots) {
    if (const Transform* found = FindInSubtree(root, parts, anchored)) return found->GetGameObject();
  }
  return nullptr;
}

size_t Scene::ObjectCount() const {
  size_t n = 0;
  for (const auto& o : _objects) {
    if (!o->IsDestroyed()) ++n;
  }
  return n;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->_sceneSlot = _objects.size();
  _objects.push_back(std::move(object));
  return _objects.back().get();
}

void Scene::QueueDestroy(GameObject* object) {
  _pendingDestroy.push_back(object);
}

void Scene::QueueDestroy(Component* component) {
  _pendingComponentDestroy.push_back(component);
}

void Scene::FlushDestroyedImmediate() {
  // Code further up the stack may still be using the object, so it stays queued for a later
  // FlushDestroyed.
  if (Component::HookDepth() > 0 || RoutineRunner::SteppingDepth() > 0) return;
  FlushDestroyed();
}

void Scene::FlushDestroyed() {
  // Hooks may destroy more; keep going until nothing is left.
  while (!_pendingComponentDestroy.empty() || !_pendingDestroy.empty()) {
    // The queue is swapped out first, because OnDestroy may queue more while this batch is walked.
    std::vector<Component*> components;
    components.swap(_pendingComponentDestroy);
    for (Component* c : components) {
      if (c->_awoken && !c->_destroyCalled) {
        // Set before the hook, so a destroy pass reached from inside it does not call OnDestroy
        // again.
        c->_destroyCalled = true;
        c->CallHook(&Component::OnDestroy);
      }
      // Erasing the owning pointer frees the component. This batch goes before the game objects
      // because the owner is read here.
      GameObject* owner = c->_gameObject;
      auto& list = owner->_components;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    std::vector<GameObject*> objects;
    objects.swap(_pendingDestroy);
    for (GameObject* o : objects) FinishDestroy(o);
  }
}

void Scene::FinishDestroy(GameObject* root) {
  // OnDestroy children first, then free the subtree.
  std::vector<GameObject*> order;
  // Post-order walk with an explicit stack: each entry holds the index of its next child, and an
  // object is taken once its children are done.
  std::vector<std::pair<GameObject*, size_t>> stack{{root, 0}};
  while (!stack.empty()) {
    auto& [g, next] = stack.back();
    if (next < g->_transform->_children.size()) {
      // The index advances before push_back, which may reallocate the stack and invalidate the
      // references.
      GameObject* child = g->_transform->_children[next++]->GetGameObject();
      stack.push_back({child, 0});
      continue;
    }
    order.push_back(g);
    stack.pop_back();
  }
  for (GameObject* g : order) {
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component* c = g->_components[i].get();
      if (c->_awoken && !c->_destroyCalled) {
        c->_destroyCalled = true;
        c->CallHook(&Component::OnDestroy);
      }
    }
  }
  // Collect the subtree again: an OnDestroy hook may have moved children.
  order.clear();
  std::vector<GameObject*> walk{root};
  while (!walk.empty()) {
    GameObject* g = walk.back();
    walk.pop_back();
    order.push_back(g);
    for (Transform* child : g->_transform->_children) walk.push_back(child->GetGameObject());
  }
  // Parents come before their children here. Release clears the child links, but order already
  // holds every pointer needed.
  for (GameObject* g : order) Release(g);
}

void Scene::Release(GameObject* object) {
  size_t slot = object->_sceneSlot;
  if (slot >= _objects.size() || _objects[slot].get() != object) return;
  std::unique_ptr<GameObject> owned = std::move(_objects[slot]);
  // Swap-remove: with 5 objects, releasing slot 1 moves the last one from slot 4 to 1. Its stored
  // slot must follow, or its own Release would fail the check above.
  if (slot + 1 != _objects.size()) {
    _objects[slot] = std::move(_objects.back());
    _objects[slot]->_sceneSlot = slot;
  }
  _objects.pop_back();
  // Children are freed separately; drop the links first so nothing reaches
  // freed memory through them.
  owned->_transform->_children.clear();
  owned.reset();
}

void Scene::TearDown() {
  _tearingDown = true;
  // Objects created by teardown hooks are torn down too; the bound keeps a
  // misbehaving hook from holding the scene alive forever.
  for (int round = 0;
       round < 16 && (!_roots.empty() || !_pendingDestroy.empty() || !_pendingComponentDestroy.empty());
       ++round) {
    // Walked as a copy, since destroying a root changes _roots. The deferred form keeps the
    // pointers valid until the flush.
    std::vector<Transform*> roots = _roots;
    for (Transform* root : roots) {
      if (!root->IsDestroyed()) root->GetGameObject()->RequestDestroy(false);
    }
    FlushDestroyed();
  }
  _routines.StopAll();
  if (!_objects.empty()) {
    Console::Error("Scene \"" + _name + "\": objects were still being created while it closed");
    // No OnDestroy is called on this path. Child links and list entries go first, while every
    // object still exists.
    for (auto& o : _objects) o->_transform->_children.clear();
    for (auto& o : _objects) {
      for (auto& c : o->_components) c->RemoveFromLists();
    }
    _objects.clear();
  }
  for (auto& list : _lists) list.Clear();
}

void Scene::RunList(ComponentListKind kind, void (Component::*hook)()) {
  ComponentList& list = List(kind);
  // The count is fixed up front: entries added beyond it during the pass wait for the next one.
  size_t n = list.Size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.At(i);
    if (c != nullptr) c->CallHook(hook);
  }
  list.Compact();
}

void Scene::RunStarts() {
  ComponentList& list = List(ComponentListKind::Start);
  if (list.Size() == 0) return;
  // Unlike RunList, this re-reads the size on each turn, to reach components that other Start
  // calls have added.
  for (size_t i = 0; i < list.Size(); ++i) {
    Component* c = list.At(i);
    if (c == nullptr) continue;
    // Taken off the list before the call, so the entry is already gone when Start code runs.
    list.Remove(c);
    c->RunStart();
  }
  list.Compact();
}

void Scene::RunFixedUpdate() {
  RunList(ComponentListKind::FixedUpdate, &Component::FixedUpdate);
}

void Scene::RunUpdate() {
  RunList(ComponentListKind::Update, &Component::Update);
}

void Scene::RunLateUpdate() {
  RunList(ComponentListKind::LateUpdate, &Component::LateUpdate);
}

namespace {
void CollectActive(const Transform* t, std::vector<Component*>& out) {
  GameObject* g = t->GetGameObject();
  if (!g->ActiveInHierarchy()) return;
  for (size_t i = 0; i < g->ComponentCount(); ++i) {
    Component* c = g->ComponentAt(i);
    if (!c->IsDestroyed()) out.push_back(c);
  }
  for (const Transform* child : t->Children()) CollectActive(child, out);
}
}  // namespace

void Scene::BroadcastApplicationPause(bool paused) {
  std::vector<Component*> targets;
  for (const Transform* root : _roots) CollectActive(root, targets);
  for (Component* c : targets) {
    // Tested again because the hook of an earlier target may have destroyed or deactivated this
    // one.
    if (c->IsDestroyed() || !c->GetGameObject()->ActiveInHierarchy()) continue;
    // CallHook is used for hooks without arguments, so this one does its own guarding. The
    // destructor restores the depth even on an exception; while it is raised,
    // FlushDestroyedImmediate frees nothing.
    struct Depth {
      Depth() { ++Component::_hookDepth; }
      ~Depth() { --Component::_hookDepth; }
    } depth;
    try {
      c->OnApplicationPause(paused);
    } catch (const std::exception& e) {
      Console::Exception(e, c);
    }
  }
}

void Scene::BroadcastApplicationQuit() {
  std::vector<Component*> targets;
  for (const Transform* root : _roots) CollectActive(root, targets);
  for (Component* c : targets) {
    if (c->IsDestroyed() || !c->GetGameObject()->ActiveInHierarchy()) continue;
    c->CallHook(&Component::OnApplicationQuit);
  }
}

}  // namespace engine
