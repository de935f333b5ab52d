/*
 * Registers the two parallel lists and their station by name; entries are paired by index, so both
 * lists need the same order.
 */
#include "Restaurant/Level/Modules/Effects/SpotColliderData.h"

#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Renderer.h"

namespace game {

void SpotColliderData::DeclareRecordFields(engine::RecordFields<SpotColliderData>& f) {
  f.Add("Collider2Ds", &SpotColliderData::Collider2Ds);
  f.Add("Renderers", &SpotColliderData::Renderers);
  f.Add("Kitchen", &SpotColliderData::Kitchen);
}

}  // namespace game
