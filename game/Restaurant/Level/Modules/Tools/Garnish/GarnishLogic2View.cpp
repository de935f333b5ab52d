/*
 * Holds the references and settings of a garnish that accepts several linked ingredients, and
 * hides its plate drawings at start.
 */
#include "Restaurant/Level/Modules/Tools/Garnish/GarnishLogic2View.h"

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void GarnishLogic2View::Awake() {
  // Clears whatever visibility the template was saved with, so a drawing appears only after
  // something activates it.
  for (engine::GameObject* food : GoFoods) ToolObjects::SetActive(food, false);
}

void GarnishLogic2View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("_kitchen", &GarnishLogic2View::_kitchen);
  f.Add("SrClickableArea", &GarnishLogic2View::SrClickableArea);
  f.Add("GoFoods", &GarnishLogic2View::GoFoods);
  f.Add("Ingredient", &GarnishLogic2View::Ingredient);
  // A list here, unlike the single linked ingredient of GarnishLogic1View.
  f.Add("LinkedIngredients", &GarnishLogic2View::LinkedIngredients);
}

}  // namespace game

PD_COMPONENT(game::GarnishLogic2View, "GarnishLogic2View")
