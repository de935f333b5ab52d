#pragma once
// A HUD button that zooms every few seconds while it is enabled: a 1 s
// pause, up to 1.1 in 0.25 s, a 0.25 s pause, back to 1 in 0.8 s (2.3 s a
// cycle). Disabled, it stands at scale 1, unrotated.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class AnimationHudView : public BehaviourComponent {
 public:
  static constexpr float kStartInterval = 1.0f;
  static constexpr float kZoomInInterval = 0.25f;
  static constexpr float kZoomInDuration = 0.25f;
  static constexpr float kZoomOutDuration = 0.8f;
  static constexpr float kZoomInValue = 1.1f;

  void PlayAnimation();
  // Local scale := 1 (for the template's animations).
  void OnStartScale();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override { PlayAnimation(); }
  void OnComponentDisabled() override;

 private:
  engine::Transform* _container = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AnimationHudView, "Game.UI.AnimationHudView")
