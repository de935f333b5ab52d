/*
 * Decides from the main camera's aspect whether a screen counts as narrow.
 */
#include "Main/UI/BaseResolutionBehaviour.h"

#include "engine/Render/Camera.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void BaseResolutionBehaviour::DeclareFields(engine::FieldList& f) {
  f.Add("_position", &BaseResolutionBehaviour::_position);
}

bool BaseResolutionBehaviour::IsNarrowScreen() {
  const engine::Camera* camera = engine::Camera::Main();
  // The limit is inclusive: 16:10 (1.6) is narrow, 16:9 (about 1.78) is not.
  return camera != nullptr && camera->Aspect() <= kResolution4x3;
}

}  // namespace game
