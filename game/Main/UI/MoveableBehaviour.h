#pragma once
// A widget that slides between its resting place and a place off screen (a
// fixed distance towards its direction). Window animators and HUDs drive it
// with an eased factor:
//
//   moveable->Move(eased, true);    // showing: 0 = off screen .. 1 = in place
//   moveable->Move(eased, false);   // hiding:  0 = in place .. 1 = off screen
//
// The resting place is where the widget stands when the component wakes (or
// when SetOverrideDirection / SetStartAndEndPosition is called).
#include "Main/UI/MoveableDirection.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace engine {
class FieldList;
}

namespace game {

class MoveableBehaviour : public engine::Component {
 public:
  static constexpr float kYDistance = 1000.0f;
  static constexpr float kXDistance = 1024.0f;

  // Rest = the widget's local position now; off screen = rest + the offset
  // of the direction (for a value outside the enumeration only the rest).
  void SetStartAndEndPosition();
  // Takes the direction and re-reads the resting place from where the
  // widget is now.
  void SetOverrideDirection(MoveableDirection direction);
  // The game runs in landscape: a portrait screen is turned first.
  void Move(float factor, bool isShow);

  MoveableDirection Direction() const { return _direction; }
  const engine::Vector3& StartPosition() const { return _startPosition; }
  const engine::Vector3& EndPosition() const { return _endPosition; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

 private:
  MoveableDirection _direction = MoveableDirection::Down;
  engine::Vector3 _startPosition;
  engine::Vector3 _endPosition;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoveableBehaviour, "Game.UI.MoveableBehaviour")
