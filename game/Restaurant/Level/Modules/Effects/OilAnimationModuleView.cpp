/*
 * Registers the two lists under their template names. Their order matters, because
 * OilAnimationModule matches oils to foods by position alone.
 */
#include "Restaurant/Level/Modules/Effects/OilAnimationModuleView.h"

#include "Restaurant/Level/Modules/Tools/Cooker/CookerFoodView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void OilAnimationModuleView::DeclareFields(engine::FieldList& f) {
  f.Add("GoOilAnimations", &OilAnimationModuleView::GoOilAnimations);
  f.Add("Foods", &OilAnimationModuleView::Foods);
}

}  // namespace game

PD_COMPONENT(game::OilAnimationModuleView, "OilAnimationModuleView")
