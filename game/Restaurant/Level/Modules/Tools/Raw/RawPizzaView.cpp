/*
 * Binds the dough stock's template fields to the view's members, on top of those ToolView
 * declares, and registers the component under its template name.
 */
#include "Restaurant/Level/Modules/Tools/Raw/RawPizzaView.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void RawPizzaView::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("Ingredient", &RawPizzaView::Ingredient);
  f.Add("SrClickableArea", &RawPizzaView::SrClickableArea);
  f.Add("GoDishes", &RawPizzaView::GoDishes);
  f.Add("_kitchen", &RawPizzaView::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::RawPizzaView, "RawPizzaView")
