/*
 * Names the view's fields for template loading, on top of those ToolView declares, and registers
 * the component.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2View.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void DrinkMakerLogic2View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("GlassToolType", &DrinkMakerLogic2View::GlassToolType);
  f.Add("Ingredient", &DrinkMakerLogic2View::Ingredient);
  // DrinkMakers and Glasses are matched by position, so the template has to list both in the same
  // order.
  f.Add("DrinkMakers", &DrinkMakerLogic2View::DrinkMakers);
  f.Add("Glasses", &DrinkMakerLogic2View::Glasses);
  f.Add("_kitchen", &DrinkMakerLogic2View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerLogic2View, "DrinkMakerLogic2View")
