#pragma once
// engine::Scene: owns game objects (roots in order, each with its subtree),
// the per-phase component lists the loop walks, the routine runner of its
// components and the objects waiting for their end-of-frame destruction.
//
// Several scenes may be alive; the frame loop runs every live scene in the
// order they were created. The first scene created becomes the active one
// (where GameObject::Create puts new roots) until another is made active.
// Destroying a Scene tears its objects down: OnDisable on enabled
// components, OnDestroy on awoken ones, then frees everything.
//
//   engine::Scene scene("Start");
//   auto* controller = engine::GameObject::Create("Controller");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime/RoutineRunner.h"
#include "engine/Scene/ComponentList.h"

namespace engine {

class GameObject;
class Transform;
class Component;

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene new roots go into; null when no scene is alive.
  static Scene* Active();
  void SetActive();
  // Every live scene, in creation order.
  static const std::vector<Scene*>& Loaded();

  const std::string& Name() const { return _name; }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject* CreateGameObjectWithRect(std::string name, Transform* parent = nullptr);

  // Root transforms in order (their sibling order).
  const std::vector<Transform*>& Roots() const { return _roots; }
  std::vector<GameObject*> RootGameObjects() const;
  // Like GameObject::Find, within this scene.
  GameObject* Find(std::string_view path) const;
  // Live (not destroyed) game objects.
  size_t ObjectCount() const;

  // Runs the pending end-of-frame destruction now (the loop does it once per
  // frame).
  void FlushDestroyed();
  size_t PendingDestroyCount() const { return _pendingDestroy.size(); }

  RoutineRunner& Routines() { return _routines; }

  // Sends OnApplicationPause / OnApplicationQuit to the components whose
  // game objects are active in the hierarchy, in hierarchy order.
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  // --- Frame entry points, called by the loop in its fixed phase order ---
  // Starts the components waiting for their Start (enabled and active),
  // including the ones that become enabled during the pass.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunRoutines() { _routines.Tick(); }

  // Counts for tests and diagnostics.
  size_t ListedCount(ComponentListKind kind) const { return _lists[static_cast<int>(kind)].LiveCount(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  ComponentList& List(ComponentListKind kind) { return _lists[static_cast<int>(kind)]; }
  void RunList(ComponentListKind kind, void (Component::*hook)());
  GameObject* Adopt(std::unique_ptr<GameObject> object);
  // Moves a destroyed game object (already detached) to the pending list.
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  // DestroyImmediate: flushes now unless a hook or a routine step is running
  // (then the end of the frame does it).
  void FlushDestroyedImmediate();
  void FinishDestroy(GameObject* object);
  void Release(GameObject* object);
  void TearDown();

  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;  // every object, any order
  std::vector<Transform*> _roots;
  ComponentList _lists[kComponentListKinds] = {
      ComponentList(ComponentListKind::Start), ComponentList(ComponentListKind::Update),
      ComponentList(ComponentListKind::LateUpdate), ComponentList(ComponentListKind::FixedUpdate)};
  std::vector<GameObject*> _pendingDestroy;
  std::vector<Component*> _pendingComponentDestroy;
  RoutineRunner _routines;
  bool _tearingDown = false;
};

}  // namespace engine
