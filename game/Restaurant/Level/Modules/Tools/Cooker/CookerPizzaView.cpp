/*
 * Prepares the pizza station's view when it wakes, storing each oven's resting x scale and
 * switching the plate pictures off, and names the fields that the template fills.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerPizzaView.h"

#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/Cooker/PizzaFoodView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void CookerPizzaView::Awake() {
  Scales.clear();
  // A null oven still adds 1.0, so Scales[i] stays matched to SrCookers[i]; skipping it would
  // shift the scales of the ovens after it.
  for (engine::SpriteRenderer* oven : SrCookers)
    Scales.push_back(oven != nullptr ? oven->GetTransform()->LocalScale().x : 1.0f);
  for (engine::GameObject* food : PlateFoods)
    if (food != nullptr) food->SetActive(false);
}

void CookerPizzaView::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("SrCookers", &CookerPizzaView::SrCookers);
  f.Add("PlateFoods", &CookerPizzaView::PlateFoods);
  f.Add("CookerTimers", &CookerPizzaView::CookerTimers);
  f.Add("CookerFoodViews", &CookerPizzaView::CookerFoodViews);
  f.Add("_kitchen", &CookerPizzaView::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::CookerPizzaView, "CookerPizzaView")
