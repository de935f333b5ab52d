/*
 * Stores the resting x scale of each pan when the view wakes, hides the plate pictures, and names
 * the template's fields. The scales are what a tapped pan is later animated with.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool1View.h"

#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void CookerTool1View::Awake() {
  Scales.clear();
  // Null pans get a scale of 1.0 so that both lists keep the same length and order, as the module
  // reads them with one index.
  for (engine::SpriteRenderer* pan : SrCookers)
    Scales.push_back(pan != nullptr ? pan->GetTransform()->LocalScale().x : 1.0f);
  for (engine::GameObject* food : PlateFoods)
    if (food != nullptr) food->SetActive(false);
}

void CookerTool1View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("SrCookers", &CookerTool1View::SrCookers);
  f.Add("PlateFoods", &CookerTool1View::PlateFoods);
  f.Add("CookerTimers", &CookerTool1View::CookerTimers);
  f.Add("Ingredient", &CookerTool1View::Ingredient);
  f.Add("LinkedIngredient", &CookerTool1View::LinkedIngredient);
  f.Add("_kitchen", &CookerTool1View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::CookerTool1View, "CookerTool1View")
