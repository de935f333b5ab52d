#pragma once
// The fork-and-spoon animation next to the level start popup's shop button
// while the shop recommends an upgrade. It is reset (transparent, small,
// upright) whenever it is switched on or off; PlayAnimation fades and
// scales it in and punch-rotates the fork and the spoon; it plays each time
// the view is switched on.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class CanvasGroup;
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class TimeToUpgradeView : public BehaviourComponent {
 public:
  static constexpr float kDuration = 0.75f;
  static constexpr float kDurationPunch = 4.0f;
  static constexpr float kStarScale = 0.6f;
  static constexpr float kPunch = 90.0f;
  static constexpr int kVibrato = 2;

  void PlayAnimation();
  void ResetAnimation();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  engine::Transform* _transformFork = nullptr;
  engine::Transform* _transformSpoon = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TimeToUpgradeView, "Game.Restaurant.TimeToUpgradeView")
