#pragma once
// Base of the components that find what a pointer is over: GraphicRaycaster
// (the graphics of one canvas) and Physics2DRaycaster (2D colliders seen by
// a camera). Every enabled raycaster takes part in EventSystem::RaycastAll;
// switching one off makes its objects ignore the pointer.
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class Camera;
class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public Component {
 public:
  // Appends the hits at the pointer's position (unsorted).
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera that turns screen points into this raycaster's world (null
  // for overlay canvases).
  virtual Camera* EventCamera() const = 0;

  // Enabled raycasters, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
