/*
 * Binds template field names to the members of a drink tool view and registers the component by
 * name; the view holds references and settings and runs no logic here.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView4.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void DrinkMakerLogic4View::DeclareFields(engine::FieldList& f) {
  // Runs first so that the fields ToolView declares for itself are bound along with the ones
  // below.
  ToolView::DeclareFields(f);
  f.Add("GlassToolType", &DrinkMakerLogic4View::GlassToolType);
  f.Add("Ingredient", &DrinkMakerLogic4View::Ingredient);
  f.Add("DrinkMaker", &DrinkMakerLogic4View::DrinkMaker);
  f.Add("Glasses", &DrinkMakerLogic4View::Glasses);
  f.Add("_kitchen", &DrinkMakerLogic4View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerLogic4View, "DrinkMakerLogic4View")
