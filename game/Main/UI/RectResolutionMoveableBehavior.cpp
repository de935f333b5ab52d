/*
 * On a narrow screen, fits the rectangle through the inherited Apply and then gives the sliding
 * widget its replacement direction; other screens leave both as they were.
 */
#include "Main/UI/RectResolutionMoveableBehavior.h"

#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RectResolutionMoveableBehavior::DeclareFields(engine::FieldList& f) {
  RectResolutionBehaviour::DeclareFields(f);
  f.Add("_direction", &RectResolutionMoveableBehavior::_direction);
  f.Add("_moveableBehaviour", &RectResolutionMoveableBehavior::_moveableBehaviour);
}

void RectResolutionMoveableBehavior::SetResolution() {
  if (!IsNarrowScreen()) return;
  Apply();
  // Follows Apply, so the widget is redirected with the rectangle already at its fitted place.
  if (_moveableBehaviour != nullptr) _moveableBehaviour->SetOverrideDirection(_direction);
}

}  // namespace game

PD_COMPONENT(game::RectResolutionMoveableBehavior, "RectResolutionMoveableBehavior")
