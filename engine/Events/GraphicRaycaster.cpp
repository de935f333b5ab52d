/*
 * Finds the graphics of one canvas under a screen point by walking the object tree in draw order.
 * Raycast resolves the camera and the canvas whose sorting applies, then Visit recurses from the
 * canvas's object, numbering graphics as it goes and testing the rect of each raycast target. A
 * graphic whose rect contains the point must also get through PassesFilters, which climbs back up
 * through its ancestors. Those that pass are appended to the caller's list with their sorting
 * layer, order and depth.
 */
#include "engine/Events/GraphicRaycaster.h"

#include "engine/Events/IRaycastFilter.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Render/Camera.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Mask.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

namespace {

// The screen point on the plane of a transform, in its local space.
Vector3 LocalPoint(const Transform* t, Vector2 screenPoint, const Camera* camera) {
  Vector3 world = t->Position();
  Vector3 onPlane;
  if (camera != nullptr) {
    Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    onPlane = {w.x, w.y, world.z};
  } else {
    onPlane = {screenPoint.x, screenPoint.y, world.z};
  }
  // Undoes position, rotation and scale, so the rect test can stay axis-aligned. For an overlay
  // element at (100, 50) with scale 2 and no rotation, the screen point (110, 60) becomes (5, 5).
  return t->InverseTransformPoint(onPlane);
}

bool RectContains(const RectTransform* rt, Vector2 screenPoint, const Camera* camera) {
  // A flattened element maps every screen point to its origin; it shows nothing and takes no tap.
  if (RectTransformUtility::IsFlattenedOnScreen(rt)) return false;
  Vector3 local = LocalPoint(rt, screenPoint, camera);
  return rt->GetRect().Contains({local.x, local.y});
}

}  // namespace

// State shared by one walk. The sorting canvas and depth counter are passed separately because a
// nested canvas can replace them for its subtree. The added field counts this walk's hits alone,
// as results may already hold those of other raycasters.
struct GraphicRaycaster::Walk {
  Vector2 screenPoint;
  Camera* camera = nullptr;
  Transform* root = nullptr;
  std::vector<RaycastResult>* results = nullptr;
  int added = 0;
};

void GraphicRaycaster::DeclareFields(FieldList& f) {
  (void)f;
}

Canvas* GraphicRaycaster::GetCanvas() const {
  return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::EventCamera() const {
  Canvas* canvas = GetCanvas();
  if (canvas == nullptr) return nullptr;
  Canvas* root = canvas->IsRootCanvas() ? canvas : canvas->RootCanvas();
  return root->RenderCamera();
}

bool GraphicRaycaster::PassesFilters(GameObject* object, Vector2 screenPoint, Camera* eventCamera) {
  bool groupsCount = true;
  for (Transform* t = object->GetTransform(); t != nullptr; t = t->Parent()) {
    GameObject* go = t->GetGameObject();
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* c = go->ComponentAt(i);
      if (!Object::IsAlive(c) || !c->IsActiveAndEnabled()) continue;
      if (auto* filter = dynamic_cast<IRaycastFilter*>(c)) {
        if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
      }
      if (auto* group = dynamic_cast<CanvasGroup*>(c); group != nullptr && groupsCount) {
        if (!group->BlocksRaycasts()) return false;
        // The group's own blocking is tested first, then groups further up are ignored, while
        // filters and masks up there still count. A blocking group that ignores its parents thus
        // lets the hit through even under a group that does not block.
        if (group->IgnoreParentGroups()) groupsCount = false;
      }
      if (dynamic_cast<Mask*>(c) != nullptr || dynamic_cast<RectMask*>(c) != nullptr) {
        RectTransform* rt = go->GetRectTransform();
        if (rt != nullptr && !RectContains(rt, screenPoint, eventCamera)) return false;
      }
    }
  }
  return true;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetCanvas();
  if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
  Walk walk;
  walk.screenPoint = eventData.position;
  walk.camera = EventCamera();
  walk.root = GetTransform();
  walk.results = &results;
  if (walk.camera != nullptr && !walk.camera->PixelRect().Contains(walk.screenPoint)) return;
  Canvas* sortRoot = canvas;
  while (!sortRoot->IsSortingRoot()) {
    // Searching from the parent keeps the lookup from finding the same canvas again.
    Transform* parent = sortRoot->GetTransform()->Parent();
    Canvas* up = parent != nullptr ? parent->GetGameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    if (up == nullptr) break;
    sortRoot = up;
  }
  int depth = 0;
  Visit(walk.root, walk, sortRoot, depth);
}

void GraphicRaycaster::Visit(Transform* t, Walk& walk, Canvas* sortRoot, int& depth) {
  GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy()) return;
  int ownDepth = 0;
  int* depthCounter = &depth;
  if (t != walk.root) {
    if (Canvas* nested = go->GetComponent<Canvas>(); nested != nullptr && nested->IsActiveAndEnabled()) {
      if (go->GetComponent<GraphicRaycaster>() != nullptr) return;  // its own raycaster answers for it
      if (nested->OverrideSorting()) {
        sortRoot = nested;
        // The subtree counts from 0 and leaves the outer counter alone: if that stands at 3 here,
        // the nested graphics get 0, 1 and so on, and the next outer graphic still gets 3.
        depthCounter = &ownDepth;
      }
    }
  }
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(go->ComponentAt(i));
    if (graphic == nullptr || graphic->IsDestroyed() || !graphic->IsActiveAndEnabled()) continue;
    // Counted before the target check, so depth is the place in draw order among enabled graphics:
    // with a non-target between two targets, the targets get 0 and 2.
    int graphicDepth = (*depthCounter)++;
    if (!graphic->RaycastTarget()) continue;
    RectTransform* rt = go->GetRectTransform();
    if (rt == nullptr || !RectContains(rt, walk.screenPoint, walk.camera)) continue;
    if (!PassesFilters(go, walk.screenPoint, walk.camera)) continue;
    RaycastResult r;
    r.gameObject = go;
    r.module = this;
    r.depth = graphicDepth;
    r.sortingLayer = sortRoot->SortingLayerIndex();
    r.sortingOrder = sortRoot->SortingOrder();
    r.overlay = walk.camera == nullptr;
    r.worldPosition = rt->Position();
    r.screenPosition = walk.screenPoint;
    if (walk.camera != nullptr) {
      Transform* ct = walk.camera->GetTransform();
      r.cameraDepth = walk.camera->Depth();
      r.distance = Vector3::Dot(r.worldPosition - ct->Position(), ct->TransformDirection(Vector3::Forward()));
    }
    r.index = walk.added++;
    walk.results->push_back(std::move(r));
  }
  // Children come after the object's own graphics and so get higher depths. They are visited even
  // when the point misses this object's rect, since they may reach outside it.
  for (Transform* child : t->Children()) Visit(child, walk, sortRoot, *depthCounter);
}

}  // namespace engine
