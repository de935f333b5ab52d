/*
 * Adds the per-pan hit areas to the template fields of the plain pan row, whose own declaration
 * runs first so that its fields stay available.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/OneAfterAnotherCookerTool1View.h"

#include "engine/Physics2D/Collider2D.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void OneAfterAnotherCookerTool1View::DeclareFields(engine::FieldList& f) {
  CookerTool1View::DeclareFields(f);
  f.Add("CookerCollider2Ds", &OneAfterAnotherCookerTool1View::CookerCollider2Ds);
}

}  // namespace game

PD_COMPONENT(game::OneAfterAnotherCookerTool1View, "OneAfterAnotherCookerTool1View")
