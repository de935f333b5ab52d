/*
 * Binds the cut garnish's template fields to the view's members and gives the plate drawings their
 * hidden starting state.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic3View.h"

#include "Restaurant/Level/Modules/Tools/Garnish/Garnish3View.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

// Hidden here, the drawings then change only through the module, which shows one when the garnish
// lands on its plate and hides it when the plate is cleared.
void GarnishLogic3View::Awake() {
  for (engine::GameObject* food : GoFoods) ToolObjects::SetActive(food, false);
}

void GarnishLogic3View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("Ingredient", &GarnishLogic3View::Ingredient);
  f.Add("LinkedIngredients", &GarnishLogic3View::LinkedIngredients);
  f.Add("SrClickableArea", &GarnishLogic3View::SrClickableArea);
  f.Add("GoFoods", &GarnishLogic3View::GoFoods);
  f.Add("RawItem", &GarnishLogic3View::RawItem);
  f.Add("_kitchen", &GarnishLogic3View::_kitchen);
  f.Add("ToolType2", &GarnishLogic3View::ToolType2);
}

}  // namespace game

PD_COMPONENT(game::GarnishLogic3View, "GarnishLogic3View")
