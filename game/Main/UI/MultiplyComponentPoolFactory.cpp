/*
 * Hands out view instances by component type and takes them back for reuse. Get draws from the
 * type's free queue, filling it from a template when it is empty, and records the object in the
 * handed-out set; the release methods move it back. Both containers hold weak references, so
 * objects destroyed elsewhere are dropped or skipped. An instance must be released under the key
 * it was requested with.
 */
#include "Main/UI/MultiplyComponentPoolFactory.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void MultiplyComponentPoolFactory::DeclareFields(engine::FieldList& f) {
  f.Add("_prefabs", &MultiplyComponentPoolFactory::_prefabs);
  f.Add("_content", &MultiplyComponentPoolFactory::_content);
  f.Add("_poolStorage", &MultiplyComponentPoolFactory::_poolStorage);
}

void MultiplyComponentPoolFactory::Configure(std::vector<std::shared_ptr<engine::Template>> prefabs,
                                             engine::Transform* content, engine::Transform* poolStorage) {
  _prefabs = std::move(prefabs);
  _content = content;
  _poolStorage = poolStorage;
}

MultiplyComponentPoolFactory::Queue& MultiplyComponentPoolFactory::GetPool(std::type_index type) {
  return _pool[type];
}

MultiplyComponentPoolFactory::Instances& MultiplyComponentPoolFactory::GetInstances(std::type_index type) {
  return _instances[type];
}

engine::GameObject* MultiplyComponentPoolFactory::GetInstance(const ComponentType& type) const {
  for (const auto& prefab : _prefabs) {
    if (!prefab || prefab->Roots().empty()) continue;
    // Each object has a transform, so a request for it accepts the first usable template without
    // searching its components.
    bool carries = type.onEveryObject;
    for (const auto& component : prefab->Root().components) {
      if (carries) break;
      // The test is a dynamic_cast on the prototype, so a template with a derived component also
      // serves a request for its base type.
      carries = component.entry != nullptr && type.is(component.entry->Prototype());
    }
    if (carries) return prefab->Instantiate(nullptr);
  }
  return nullptr;
}

engine::Component* MultiplyComponentPoolFactory::Get(const ComponentType& type, engine::Transform* parent) {
  Queue& queue = GetPool(type.key);
  // Copies destroyed with a parent are forgotten, never handed out.
  std::erase_if(queue, [](const auto& ref) { return !ref; });
  if (queue.empty()) {
    engine::GameObject* made = GetInstance(type);
    if (made == nullptr) return nullptr;
    // A new copy passes through the queue, so new and reused instances take the same path below.
    queue.push_back(made);
  }
  engine::GameObject* instance = queue.front().Get();
  queue.pop_front();
  engine::Component* component = type.pick(instance);
  if (component == nullptr) return nullptr;
  engine::Transform* target = parent != nullptr ? parent : Content();
  if (instance->GetTransform()->Parent() != target) instance->GetTransform()->SetParent(target, false);
  Instances& handedOut = GetInstances(type.key);
  // Dropping dead references here keeps the set from growing when parents are destroyed without a
  // release.
  std::erase_if(handedOut, [](const auto& ref) { return !ref; });
  handedOut.push_back(instance);
  // Activated last, so the object wakes under its final parent.
  if (!instance->ActiveSelf()) instance->SetActive(true);
  return component;
}

void MultiplyComponentPoolFactory::ReleaseComponent(engine::Component* component) {
  // The key is the run-time type: a Derived obtained with Get<Base> is recorded under Base, is not
  // found here, and needs Release<Base>.
  if (component != nullptr) ReleaseObject(typeid(*component), component->GetGameObject());
}

void MultiplyComponentPoolFactory::ReleaseObject(std::type_index type, engine::GameObject* instance) {
  if (!engine::Object::IsAlive(instance)) return;
  Instances& handedOut = GetInstances(type);
  auto it =
      std::find_if(handedOut.begin(), handedOut.end(), [&](const auto& r) { return r.Get() == instance; });
  // Ignoring an object that is not handed out under this key stops a second release from queueing
  // it twice, which would give one object to two users.
  if (it == handedOut.end()) return;
  instance->SetActive(false);
  if (Storage() != nullptr) instance->GetTransform()->SetParent(Storage(), false);
  GetPool(type).push_back(instance);
  handedOut.erase(it);
}

void MultiplyComponentPoolFactory::ReleaseAllInstances() {
  for (auto& [type, handedOut] : _instances) {
    Queue& queue = GetPool(type);
    for (auto& ref : handedOut) {
      engine::GameObject* instance = ref.Get();
      if (instance == nullptr) continue;
      // Unlike ReleaseObject, this leaves the instance under its current parent; Get moves it when
      // the next user asks for another one.
      instance->SetActive(false);
      queue.push_back(instance);
    }
  }
  _instances.clear();
}

void MultiplyComponentPoolFactory::Dispose() {
  // Must come first: it puts the handed-out instances into the queues, so the loop below destroys
  // them along with the free ones.
  ReleaseAllInstances();
  for (auto& [type, queue] : _pool)
    for (auto& ref : queue)
      if (engine::GameObject* instance = ref.Get()) engine::Object::Destroy(instance);
  _pool.clear();
}

}  // namespace game

PD_COMPONENT(game::MultiplyComponentPoolFactory, "MultiplyComponentPoolFactory")
