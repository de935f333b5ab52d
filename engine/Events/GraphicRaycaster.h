#pragma once
// The raycaster of one canvas (a component on the canvas's object): a
// pointer hits a graphic of the canvas when the graphic is active, enabled
// and a raycast target, the point lies in its rect, and nothing on the way
// up from it refuses the ray: a raycast filter (IRaycastFilter) that says
// no, an enabled canvas group that does not block raycasts (up to a group
// that ignores its parents), or a mask (Mask, RectMask) whose rect does not
// contain the point. Nested canvases with a raycaster of their own (enabled
// or not) are left to it. Hits sort with the canvas's sorting layer and
// order, then by draw order.
#include "engine/Events/BaseRaycaster.h"

namespace engine {

class Canvas;
class FieldList;
class Graphic;
class GameObject;
class Transform;
struct Vector2;

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  // The canvas's camera; null for overlay canvases (and camera canvases
  // without a camera, which draw like overlays).
  Camera* EventCamera() const override;
  Canvas* GetCanvas() const;

  // Whether the rays from upper objects of a graphic let it take the point
  // (filters, canvas groups, masks), for tools and tests.
  static bool PassesFilters(GameObject* object, Vector2 screenPoint, Camera* eventCamera);

  static void DeclareFields(FieldList& f);

 private:
  struct Walk;
  void Visit(Transform* t, Walk& walk, Canvas* sortRoot, int& depth);
};

}  // namespace engine
