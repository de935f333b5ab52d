#pragma once
// The tap areas of one station's plates: entry i of both lists belongs to
// plate i of the station. A value record: "Collider2Ds" (box colliders, the
// full tap area of each plate), "Renderers" (the plates' renderers), "Kitchen".
#include <vector>

#include "Main/Config/KitchenType.h"
#include "engine/Resources/FieldTraits.h"

namespace engine {
class BoxCollider2D;
class Renderer;
}  // namespace engine

namespace game {

struct SpotColliderData {
  std::vector<engine::BoxCollider2D*> Collider2Ds;
  std::vector<engine::Renderer*> Renderers;
  KitchenType Kitchen = KitchenType::Kitchen1;

  static void DeclareRecordFields(engine::RecordFields<SpotColliderData>& f);
};

}  // namespace game
