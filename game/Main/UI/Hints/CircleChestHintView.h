#pragma once
// The pointing hand of a map chest: SetTarget(angle) shows it and sends it
// from a point 0.3 units away (in the direction of the angle, in degrees)
// to where it stands and back, shrinking to 0.9 on the way in, without end.
// Disabling the view stops it.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class CircleChestHintView : public BehaviourComponent {
 public:
  static constexpr float kRadius = 0.3f;
  static constexpr float kScale = 0.9f;
  static constexpr float kDuration = 0.5f;

  void SetTarget(float angle);
  // Shows or hides the view's own scene object.
  void SetActiveHand(bool active);

  engine::Transform* Hand() const { return _hand; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override;

 private:
  engine::Transform* _hand = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CircleChestHintView, "Game.UI.Hints.CircleChestHintView")
