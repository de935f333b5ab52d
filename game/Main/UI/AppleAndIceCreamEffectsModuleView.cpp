/*
 * Binds the three ice-cream members to their template fields by name; the view adds no behaviour,
 * so other code works on the public members directly.
 */
#include "Main/UI/AppleAndIceCreamEffectsModuleView.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void AppleAndIceCreamEffectsModuleView::DeclareFields(engine::FieldList& f) {
  f.Add("IceCreamEffect", &AppleAndIceCreamEffectsModuleView::IceCreamEffect);
  f.Add("IceCreamSpriteEffect", &AppleAndIceCreamEffectsModuleView::IceCreamSpriteEffect);
  f.Add("IceCreamHeartEffects", &AppleAndIceCreamEffectsModuleView::IceCreamHeartEffects);
}

}  // namespace game

PD_COMPONENT(game::AppleAndIceCreamEffectsModuleView, "AppleAndIceCreamEffectsModuleView")
