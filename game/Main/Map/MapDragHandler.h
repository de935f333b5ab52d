#pragma once
// Catches the finger drags over the map: a 2D box collider that covers the
// map (SetupDragZone) under the world raycaster; each drag step raises
// ON_MAP_DRAG with the pointer's movement in screen pixels, the release
// ON_MAP_END_DRAG. The scrollers listen.
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/OneListener.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IEndDragHandler.h"
#include "engine/Math/Vector2.h"
#include "engine/Physics2D/Bounds.h"

namespace engine {
class BoxCollider2D;
class FieldList;
}  // namespace engine

namespace game {

class MapDragHandler : public BehaviourComponent, public engine::IDragHandler, public engine::IEndDragHandler {
 public:
  OneListener<engine::Vector2> ON_MAP_DRAG;
  OneListener<> ON_MAP_END_DRAG;

  // The collider at the bounds' centre, twice their extents in size.
  void SetupDragZone(const engine::Bounds& mapBounds);
  engine::BoxCollider2D* Collider() const { return _collider2D; }

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  static void DeclareFields(engine::FieldList& f);

 private:
  engine::BoxCollider2D* _collider2D = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapDragHandler, "Game.Map.MapDragHandler")
