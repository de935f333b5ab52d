#pragma once
// A shop decoration sliding sideways without end while it is enabled: from
// x = half the offset to x = minus half of it in 3 s, then again from the
// start (a paused slide picks up again after the frame).
#include "Main/Core/BehaviourComponent.h"
#include "engine/Tween/Tween.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class ShopMovementView : public BehaviourComponent {
 public:
  static constexpr float kDuration = 3.0f;

  void PlayAnimation();
  // The object's local position := (half the offset, 0, 0).
  void StartPosition();
  const engine::Tween& CurrentTween() const { return _tween; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override { PlayAnimation(); }
  void OnComponentDisabled() override;
  void LateUpdate() override;

 private:
  engine::Transform* _movementObject = nullptr;
  float _maxPositionOffset = 245.0f;
  engine::Tween _tween;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopMovementView, "Game.UI.ShopMovementView")
