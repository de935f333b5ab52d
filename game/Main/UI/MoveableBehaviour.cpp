/*
 * Slides a widget along one axis by interpolating between two local positions.
 * SetStartAndEndPosition fixes both ends, and Move only reads them, so each call places the widget
 * afresh and no error builds up between frames.
 */
#include "Main/UI/MoveableBehaviour.h"

#include <algorithm>

#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void MoveableBehaviour::DeclareFields(engine::FieldList& f) {
  f.Add("_direction", &MoveableBehaviour::_direction);
}

void MoveableBehaviour::Awake() {
  SetStartAndEndPosition();
}

void MoveableBehaviour::SetStartAndEndPosition() {
  // The current place becomes the resting place, so a call in the middle of a slide would shift it
  // for good.
  _startPosition = GetTransform()->LocalPosition();
  switch (_direction) {
    case MoveableDirection::Down:
      _endPosition = _startPosition + engine::Vector3(0.0f, kYDistance, 0.0f);
      break;
    case MoveableDirection::Left:
      _endPosition = _startPosition + engine::Vector3(-kXDistance, 0.0f, 0.0f);
      break;
    case MoveableDirection::Right:
      _endPosition = _startPosition + engine::Vector3(kXDistance, 0.0f, 0.0f);
      break;
    case MoveableDirection::Up:
      _endPosition = _startPosition + engine::Vector3(0.0f, -kYDistance, 0.0f);
      break;
  }
}

void MoveableBehaviour::SetOverrideDirection(MoveableDirection direction) {
  _direction = direction;
  SetStartAndEndPosition();
}

void MoveableBehaviour::Move(float factor, bool isShow) {
  if (engine::Screen::Width() < engine::Screen::Height())
    engine::Screen::SetResolution(engine::Screen::Height(), engine::Screen::Width(), true);
  // Here 0 is at rest and 1 is off screen. Moving Right from x 100, Move(0.25, true) gives f 0.75
  // and x 868. An easing that overshoots is cut at either end.
  const float f = std::clamp(isShow ? 1.0f - factor : factor, 0.0f, 1.0f);
  GetTransform()->SetLocalPosition(_startPosition + (_endPosition - _startPosition) * f);
}

}  // namespace game

PD_COMPONENT(game::MoveableBehaviour, "MoveableBehaviour")
