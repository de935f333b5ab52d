#pragma once
// Base of the components that fit an element to narrow screens: the game's
// layouts are made for wide screens, and where the main camera's aspect
// (width / height) is kResolution4x3 or less, SetResolution moves, re-anchors
// or rescales the element to the values set in the template. Views call
// SetResolution when they start; on wider screens (or with no main camera)
// it changes nothing.
#include "Main/Core/BehaviourComponent.h"
#include "engine/Math/Vector2.h"

namespace engine {
class FieldList;
}

namespace game {

class BaseResolutionBehaviour : public BehaviourComponent {
 public:
  static constexpr float kResolution4x3 = 1.65f;

  virtual void SetResolution() {}

  static void DeclareFields(engine::FieldList& f);

 protected:
  // There is a main camera and its aspect is kResolution4x3 or less.
  static bool IsNarrowScreen();

  engine::Vector2 _position;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseResolutionBehaviour, "Game.UI.BaseResolutionBehaviour")
