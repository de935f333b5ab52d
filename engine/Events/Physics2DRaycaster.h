#pragma once
// The raycaster of world objects: a component on a camera's object that hits
// every enabled 2D collider under the pointer (the screen point turned into
// the world through that camera). Hits sort with the sorting layer and order
// of the renderer on the collider's object (or of a sorting group above it),
// then nearer first. Pointer handlers on the collider's object (or above it)
// receive the events.
#include "engine/Events/BaseRaycaster.h"

namespace engine {

class FieldList;
class Collider2D;

class Physics2DRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* EventCamera() const override;
  static void DeclareFields(FieldList& f);

 private:
  std::vector<Collider2D*> _hits;
};

}  // namespace engine
