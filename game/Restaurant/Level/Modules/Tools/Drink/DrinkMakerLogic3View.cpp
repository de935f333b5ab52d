/*
 * Names the fields a template can set for the fruit-started machines, adding to those of ToolView,
 * and registers the component.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3View.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void DrinkMakerLogic3View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("GlassToolType", &DrinkMakerLogic3View::GlassToolType);
  f.Add("Ingredient", &DrinkMakerLogic3View::Ingredient);
  f.Add("DrinkMakers", &DrinkMakerLogic3View::DrinkMakers);
  f.Add("Glasses", &DrinkMakerLogic3View::Glasses);
  // The fruit is optional: the module checks this pointer for null before it registers taps, links
  // or cleans up, but without it no tap can start the machines.
  f.Add("RawRenderer", &DrinkMakerLogic3View::RawRenderer);
  f.Add("_kitchen", &DrinkMakerLogic3View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerLogic3View, "DrinkMakerLogic3View")
