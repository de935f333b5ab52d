/*
 * Turns the pointer's screen point into a world point through the camera on the same object and
 * reports the 2D colliders found there. Each collider becomes one result that takes its sorting
 * values from a sorting group or a renderer, the same fields that canvas hits fill in. Results are
 * appended unsorted, leaving the order to EventSystem::RaycastAll.
 */
#include "engine/Events/Physics2DRaycaster.h"

#include "engine/Events/PointerEventData.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SortingGroup.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace engine {

void Physics2DRaycaster::DeclareFields(FieldList& f) {
  (void)f;
}

Camera* Physics2DRaycaster::EventCamera() const {
  return GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = EventCamera();
  if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
  Vector2 sp = eventData.position;
  if (!camera->PixelRect().Contains(sp)) return;
  Vector3 world = camera->ScreenToWorldPoint({sp.x, sp.y, 0.0f});
  Physics2D::OverlapPointNonAlloc({world.x, world.y}, _hits);
  Transform* ct = camera->GetTransform();
  Vector3 forward = ct->TransformDirection(Vector3::Forward());
  int added = 0;
  for (Collider2D* c : _hits) {
    GameObject* go = c->GetGameObject();
    RaycastResult r;
    r.gameObject = go;
    r.module = this;
    r.cameraDepth = camera->Depth();
    // The x and y are the pointer's and z is the collider's, so distance is measured to the
    // collider's depth. With the camera at z -10 looking along (0, 0, 1), a collider at z 2 gives
    // 12.
    r.worldPosition = {world.x, world.y, c->GetTransform()->Position().z};
    r.screenPosition = sp;
    r.distance = Vector3::Dot(r.worldPosition - ct->Position(), forward);
    if (SortingGroup* group = go->GetComponentInParent<SortingGroup>();
        group != nullptr && group->IsActiveAndEnabled()) {
      // An enabled group wins over the object's own renderer; with neither, the result keeps its
      // default layer and order.
      r.sortingLayer = SortingLayers::IndexOf(group->SortingLayerName());
      r.sortingOrder = group->SortingOrder();
    } else if (Renderer* renderer = go->GetComponent<Renderer>(); renderer != nullptr) {
      r.sortingLayer = renderer->SortingLayerIndex();
      r.sortingOrder = renderer->SortingOrder();
    }
    r.index = added++;
    results.push_back(std::move(r));
  }
}

}  // namespace engine
