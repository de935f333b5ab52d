#pragma once
// The tutorial's pointing hand: while shown it bobs 30 units down and back
// up, 1.15 s each way, from its resting place.
#include "Main/Core/BehaviourComponent.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class UITutorialHand : public BehaviourComponent {
 public:
  static constexpr float kSpeed = 1.15f;
  static constexpr float kYOffset = 30.0f;

  engine::Vector3 RestingPosition() const { return _position; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  engine::Transform* _hand = nullptr;
  engine::Vector3 _position;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UITutorialHand, "Game.UI.UITutorialHand")
