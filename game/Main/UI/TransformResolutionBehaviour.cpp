/*
 * On a narrow screen, writes x and y of the inherited _position to the transform in world space,
 * so its parent's offset is not added; otherwise, or with no transform, nothing moves.
 */
#include "Main/UI/TransformResolutionBehaviour.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void TransformResolutionBehaviour::DeclareFields(engine::FieldList& f) {
  BaseResolutionBehaviour::DeclareFields(f);
  f.Add("_transform", &TransformResolutionBehaviour::_transform);
}

void TransformResolutionBehaviour::SetResolution() {
  if (!IsNarrowScreen() || _transform == nullptr) return;
  _transform->SetPosition({_position.x, _position.y, 0.0f});
}

}  // namespace game

PD_COMPONENT(game::TransformResolutionBehaviour, "TransformResolutionBehaviour")
