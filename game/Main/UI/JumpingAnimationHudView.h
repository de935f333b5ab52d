#pragma once
// A HUD gift box that hops while it is enabled: a 1 s pause, then a hop of
// 35 up and back with a squash to (0.8, 1.1), 0.3 s each way (1.6 s a
// cycle). Stopped or disabled, it stands at scale 1, unrotated; the next
// start puts it back at its resting place.
#include "Main/Core/BehaviourComponent.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class JumpingAnimationHudView : public BehaviourComponent {
 public:
  static constexpr float kIntervalGiftBox = 1.0f;
  static constexpr float kDurationGiftBox = 0.3f;
  static constexpr float kScaleMinX = 0.8f;
  static constexpr float kScaleMaxY = 1.1f;
  static constexpr float kDistanceUp = 35.0f;

  void Play() { PlayAnimation(); }
  void Stop();
  void PlayAnimation();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override { PlayAnimation(); }
  void OnComponentDisabled() override { Stop(); }

 private:
  engine::Transform* _container = nullptr;
  engine::Vector3 _position;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::JumpingAnimationHudView, "Game.UI.JumpingAnimationHudView")
