#pragma once
// The lock picture of the new-restaurant popup, which the template opens
// (PlayAnimationUnlock, an event method for TimedEvents): the top shackle
// bounces, both halves tilt, the glow shows, the bottom drops and fades, then
// ANIMATION_COMPLETE. Switching the view off stops the animation and resets
// the lock.
//
// Template fields: "_unlockTopImage", "_unlockBottomImage" (transforms),
// "_unlockBottomCanvasGroup", "_effect" (scene object).
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Event.h"
#include "engine/Math/Vector3.h"

namespace engine {
class CanvasGroup;
class FieldList;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class NewRestaurantOpenedUnlockView : public BehaviourComponent {
 public:
  static constexpr float kDuration = 0.25f;
  static constexpr float kDelay = 0.1f;
  static constexpr float kDelayPlay = 0.5f;
  static constexpr float kMoveElement = 25.0f;

  Event<> ANIMATION_COMPLETE;

  static void DeclareFields(engine::FieldList& f);
  // Registers PlayAnimationUnlock for TimedEvents (once per process).
  static void RegisterEventMethods();

  void PlayAnimationUnlock();
  engine::GameObject* Effect() const { return _effect; }

 protected:
  void Awake() override;
  void OnComponentDisabled() override;

 private:
  void ResetLock();

  engine::Transform* _unlockTopImage = nullptr;
  engine::Transform* _unlockBottomImage = nullptr;
  engine::CanvasGroup* _unlockBottomCanvasGroup = nullptr;
  engine::GameObject* _effect = nullptr;
  engine::Vector3 _topPosition;
  engine::Vector3 _bottomPosition;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NewRestaurantOpenedUnlockView, "Game.UI.NewRestaurantOpenedUnlockView")
