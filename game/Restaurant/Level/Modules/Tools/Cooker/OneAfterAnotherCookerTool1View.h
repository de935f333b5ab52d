#pragma once
// A pan row whose pans lie over one another in the scene: while food cooks
// in a pan (or an emptied pan's countdown still runs) the pan takes no
// touches, which then reach the pan below. CookerCollider2Ds[i] is the hit
// area pan i has while it may be touched.
//
// Template fields: those of CookerTool1View and "CookerCollider2Ds".
#include <vector>

#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"

namespace engine {
class Collider2D;
}

namespace game {

class OneAfterAnotherCookerTool1View : public CookerTool1View {
 public:
  std::vector<engine::Collider2D*> CookerCollider2Ds;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OneAfterAnotherCookerTool1View, "Game.Restaurant.OneAfterAnotherCookerTool1View")
