#pragma once
// One kitchen item flying to an order: a copy of the target item starts
// where the source item stands (at the source's size factor, drawn above the
// UI) and moves and scales onto a placeholder copy standing at the target,
// then raises COMPLETE. Disposing destroys both copies.
#include "Main/Core/IDisposable.h"
#include "Main/Core/OneListener.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FlyItemController : public virtual IDisposable, public engine::TweenHandle {
 public:
  OneListener<FlyItemController*> COMPLETE;

  FlyItemController(engine::GameObject* goItem, engine::Transform* parent, const engine::Vector3& position,
                    float scale);
  ~FlyItemController() override;
  FlyItemController(const FlyItemController&) = delete;
  FlyItemController& operator=(const FlyItemController&) = delete;

  // The object asked to fly (the key of its processing mark).
  engine::GameObject* GoItem() const { return _goItemKey.Get(); }
  engine::GameObject* FlyingCopy() const { return _goItem.Get(); }
  engine::GameObject* Placeholder() const { return _goTargetItem.Get(); }

  void Move(engine::GameObject* targetItem, float duration);
  void Dispose() override;

 private:
  engine::WeakRef<engine::GameObject> _goItemKey;
  engine::WeakRef<engine::GameObject> _goItem;
  engine::WeakRef<engine::GameObject> _goTargetItem;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FlyItemController, "Game.Managers.FlyItemController")
