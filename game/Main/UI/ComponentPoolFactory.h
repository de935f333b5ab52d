#pragma once
// Pools the instances of one view template. Free instances wait inactive in
// a first-in first-out queue (under the storage transform when one is set);
// handed-out ones live under the content transform. When the pool is first
// activated it makes `_count` instances ahead.
//
// Template fields: "_prefab" (a view template), "_count", "_content",
// "_poolStorage" (optional).
#include <deque>
#include <memory>
#include <vector>

#include "Main/UI/IComponentPoolFactory.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/Object.h"

namespace engine {
class FieldList;
}

namespace game {

class ComponentPoolFactory : public engine::Component, public IComponentPoolFactory {
 public:
  engine::Transform* Content() const override { return _content.Get(); }
  int CountInstances() const override;
  void ReleaseAllInstances() override;
  // Queue = handed-out instances then free ones, nothing deactivated or moved.
  void PutInstancesToPool();
  void HideUnusedInstances();
  void Dispose() override;

  // Makes `_count` free instances unless some are handed out already.
  void Prewarm();
  int FreeCount() const { return static_cast<int>(_pool.size()); }

  void Configure(std::shared_ptr<engine::Template> prefab, int count, engine::Transform* content,
                 engine::Transform* poolStorage);
  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override { Prewarm(); }
  engine::Component* Take(int sublingIndex, Picker pick) override;
  void ReleaseObject(engine::GameObject* instance) override;

 private:
  void Prune();

  std::shared_ptr<engine::Template> _prefab;
  int _count = 0;
  engine::Transform* Storage() const { return _poolStorage.Get(); }

  engine::WeakRef<engine::Transform> _content;
  engine::WeakRef<engine::Transform> _poolStorage;
  std::vector<engine::WeakRef<engine::GameObject>> _instances;
  std::deque<engine::WeakRef<engine::GameObject>> _pool;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ComponentPoolFactory, "Game.UI.ComponentPoolFactory")
