/*
 * Fits a collider over the map and passes drag events on to whoever listens to the handler.
 */
#include "Main/Map/MapDragHandler.h"

#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void MapDragHandler::DeclareFields(engine::FieldList& f) {
  f.Add("_collider2D", &MapDragHandler::_collider2D);
}

// The offset counts from the collider's own position: a centre at x 12 with the collider at 2
// gives 10. Extents are half sizes, so 5 becomes 10. Without a live collider nothing happens.
void MapDragHandler::SetupDragZone(const engine::Bounds& mapBounds) {
  if (!engine::Object::IsAlive(_collider2D)) return;
  const engine::Vector3 own = _collider2D->GetTransform()->Position();
  _collider2D->SetOffset({mapBounds.center.x - own.x, mapBounds.center.y - own.y});
  _collider2D->SetSize({mapBounds.extents.x * 2.0f, mapBounds.extents.y * 2.0f});
}

void MapDragHandler::OnDrag(engine::PointerEventData& eventData) {
  ON_MAP_DRAG.Invoke(eventData.delta);
}

void MapDragHandler::OnEndDrag(engine::PointerEventData& eventData) {
  (void)eventData;
  ON_MAP_END_DRAG.Invoke();
}

}  // namespace game

PD_COMPONENT(game::MapDragHandler, "MapDragHandler")
