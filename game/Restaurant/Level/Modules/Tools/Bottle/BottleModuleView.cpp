/*
 * Binds the bottle station's view fields to their template names, on top of those ToolView
 * declares, and registers the view as a component.
 */
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModuleView.h"

#include "Restaurant/Level/Modules/Tools/Bottle/BottleView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void BottleModuleView::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("GlassViews", &BottleModuleView::GlassViews);
  // Matched with GlassViews by index, so both template lists need the same order.
  f.Add("SrGlasses", &BottleModuleView::SrGlasses);
  f.Add("BottleView", &BottleModuleView::BottleView);
  f.Add("GlassToolType", &BottleModuleView::GlassToolType);
  f.Add("Ingredient", &BottleModuleView::Ingredient);
  f.Add("_kitchen", &BottleModuleView::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::BottleModuleView, "BottleModuleView")
