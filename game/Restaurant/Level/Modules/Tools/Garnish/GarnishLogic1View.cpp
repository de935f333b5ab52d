/*
 * Holds the garnish's scene references and settings, and hides the plate drawings at start so that
 * plates begin without the garnish.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic1View.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void GarnishLogic1View::Awake() {
  // List position is the plate index, so a gap or reordering in the template would show the
  // drawing on the wrong plate.
  for (engine::GameObject* food : GoFoods) ToolObjects::SetActive(food, false);
}

void GarnishLogic1View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("_kitchen", &GarnishLogic1View::_kitchen);
  f.Add("SrClickableArea", &GarnishLogic1View::SrClickableArea);
  f.Add("GoFoods", &GarnishLogic1View::GoFoods);
  f.Add("Ingredient", &GarnishLogic1View::Ingredient);
  f.Add("LinkedIngredient", &GarnishLogic1View::LinkedIngredient);
}

}  // namespace game

PD_COMPONENT(game::GarnishLogic1View, "GarnishLogic1View")
