/*
 * On narrow screens, copies the template's x and y into the local scale of the linked transform; a
 * wider screen or a missing transform leaves the scale as it was.
 */
#include "Main/UI/ScaleResolutionBehaviour.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void ScaleResolutionBehaviour::DeclareFields(engine::FieldList& f) {
  BaseResolutionBehaviour::DeclareFields(f);
  f.Add("_transform", &ScaleResolutionBehaviour::_transform);
}

void ScaleResolutionBehaviour::SetResolution() {
  if (!IsNarrowScreen() || _transform == nullptr) return;
  _transform->SetLocalScale({_position.x, _position.y, 0.0f});
}

}  // namespace game

PD_COMPONENT(game::ScaleResolutionBehaviour, "ScaleResolutionBehaviour")
