/*
 * Picks the list of places that belongs to a kitchen station and registers the three lists as
 * template fields.
 */
#include "Restaurant/Level/Modules/Effects/AdditionalEffectsModuleView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

const std::vector<engine::Transform*>& AdditionalEffectsModuleView::Places(KitchenType kitchen) const {
  switch (kitchen) {
    case KitchenType::Kitchen2:
      return InstantCookPlacesKitchen2;
    case KitchenType::Kitchen3:
      return InstantCookPlacesKitchen3;
    case KitchenType::Kitchen1:
      // Leads to the return below, which also serves a value outside the listed cases, so every
      // path returns a valid reference.
      break;
  }
  return InstantCookPlacesKitchen1;
}

void AdditionalEffectsModuleView::DeclareFields(engine::FieldList& f) {
  // Templates refer to these names, so a rename here needs the same change there.
  f.Add("InstantCookPlacesKitchen1", &AdditionalEffectsModuleView::InstantCookPlacesKitchen1);
  f.Add("InstantCookPlacesKitchen2", &AdditionalEffectsModuleView::InstantCookPlacesKitchen2);
  f.Add("InstantCookPlacesKitchen3", &AdditionalEffectsModuleView::InstantCookPlacesKitchen3);
}

}  // namespace game

PD_COMPONENT(game::AdditionalEffectsModuleView, "AdditionalEffectsModuleView")
