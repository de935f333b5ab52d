/*
 * Reuses instances of one template by moving them between two lists: _instances for those handed
 * out and _pool for those waiting. Take serves from the front of the pool and instantiates only
 * when it is empty; the release methods deactivate objects and append them at the back. For a
 * refresh, PutInstancesToPool makes everything available without deactivating it, and
 * HideUnusedInstances afterwards switches off what was not taken again. Both lists hold weak
 * references, so entries can go null when objects are destroyed elsewhere.
 */
#include "Main/UI/ComponentPoolFactory.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void ComponentPoolFactory::DeclareFields(engine::FieldList& f) {
  f.Add("_prefab", &ComponentPoolFactory::_prefab);
  f.Add("_count", &ComponentPoolFactory::_count);
  f.Add("_content", &ComponentPoolFactory::_content);
  f.Add("_poolStorage", &ComponentPoolFactory::_poolStorage);
}

void ComponentPoolFactory::Configure(std::shared_ptr<engine::Template> prefab, int count,
                                     engine::Transform* content, engine::Transform* poolStorage) {
  _prefab = std::move(prefab);
  _count = count;
  _content = content;
  _poolStorage = poolStorage;
}

void ComponentPoolFactory::Prune() {
  // Instances destroyed with a parent are forgotten, never handed out.
  std::erase_if(_instances, [](const auto& ref) { return !ref; });
  std::erase_if(_pool, [](const auto& ref) { return !ref; });
}

int ComponentPoolFactory::CountInstances() const {
  return static_cast<int>(
      std::count_if(_instances.begin(), _instances.end(), [](const auto& r) { return bool(r); }));
}

void ComponentPoolFactory::Prewarm() {
  Prune();
  // With objects handed out, the release at the end would take them back from their users.
  if (!_instances.empty()) return;
  // Nothing is released until the loop ends, so each pass needs another object: with _count 5 and
  // 3 already pooled, 2 are created.
  for (int i = 0; i < _count; ++i) Get<engine::Transform>();
  ReleaseAllInstances();
}

engine::Component* ComponentPoolFactory::Take(int sublingIndex, Picker pick) {
  // Must come before the empty test, or a pool holding only dead references would look usable.
  Prune();
  const bool created = _pool.empty();
  if (created) {
    if (!_prefab) return nullptr;
    engine::GameObject* made = _prefab->Instantiate(nullptr);
    if (made == nullptr) return nullptr;
    _pool.push_back(made);
  }
  engine::GameObject* instance = _pool.front().Get();
  _pool.pop_front();
  engine::Component* component = pick(instance);
  if (component == nullptr) return nullptr;
  // A reused object has left the content only if a separate storage exists; otherwise it is still
  // there and needs no new parent.
  if (created || (Storage() != nullptr && Storage() != Content())) {
    instance->GetTransform()->SetParent(Content(), false);
  }
  _instances.push_back(instance);
  // Objects from PutInstancesToPool may still be active, and those are not activated again.
  if (!instance->ActiveSelf()) instance->SetActive(true);
  // Comes after the parenting, since a sibling index counts within the current parent.
  if (instance->GetTransform()->GetSiblingIndex() != sublingIndex) {
    instance->GetTransform()->SetSiblingIndex(sublingIndex);
  }
  return component;
}

void ComponentPoolFactory::ReleaseObject(engine::GameObject* instance) {
  if (!engine::Object::IsAlive(instance)) return;
  auto it =
      std::find_if(_instances.begin(), _instances.end(), [&](const auto& r) { return r.Get() == instance; });
  // Ignores objects that are not handed out, so a second release cannot put one in the pool twice.
  if (it == _instances.end()) return;
  instance->SetActive(false);
  if (Storage() != nullptr) instance->GetTransform()->SetParent(Storage(), false);
  _pool.push_back(instance);
  _instances.erase(it);
}

void ComponentPoolFactory::ReleaseAllInstances() {
  for (auto& ref : _instances) {
    engine::GameObject* instance = ref.Get();
    if (instance == nullptr) continue;
    instance->SetActive(false);
    if (Storage() != nullptr) instance->GetTransform()->SetParent(Storage(), false);
    _pool.push_back(instance);
  }
  _instances.clear();
}

void ComponentPoolFactory::PutInstancesToPool() {
  std::deque<engine::WeakRef<engine::GameObject>> queue;
  auto add = [&](const engine::WeakRef<engine::GameObject>& ref) {
    if (ref && std::find(queue.begin(), queue.end(), ref) == queue.end()) queue.push_back(ref);
  };
  // Handed-out objects go first and keep their order. With A and B in use and C pooled, the queue
  // is A, B, C; one Take returns A, and HideUnusedInstances then hides B and C.
  for (const auto& ref : _instances) add(ref);
  for (const auto& ref : _pool) add(ref);
  _pool = std::move(queue);
  _instances.clear();
}

void ComponentPoolFactory::HideUnusedInstances() {
  for (auto& ref : _pool)
    if (engine::GameObject* instance = ref.Get()) instance->SetActive(false);
}

void ComponentPoolFactory::Dispose() {
  // Moves everything into the pool first, so the single loop below destroys used and waiting
  // objects alike.
  ReleaseAllInstances();
  for (auto& ref : _pool)
    if (engine::GameObject* instance = ref.Get()) engine::Object::Destroy(instance);
  _pool.clear();
}

}  // namespace game

PD_COMPONENT(game::ComponentPoolFactory, "ComponentPoolFactory")
