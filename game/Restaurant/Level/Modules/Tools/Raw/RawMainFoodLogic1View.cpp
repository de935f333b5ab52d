/*
 * Binds the raw stock's template fields to the view's members, on top of those ToolView declares;
 * the module reads them when it binds the pans.
 */
#include "Restaurant/Level/Modules/Tools/Raw/RawMainFoodLogic1View.h"

#include "Restaurant/Level/Modules/Tools/Cooker/BaseCookerFoodView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void RawMainFoodLogic1View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("Ingredient", &RawMainFoodLogic1View::Ingredient);
  f.Add("SrClickableArea", &RawMainFoodLogic1View::SrClickableArea);
  f.Add("Foods", &RawMainFoodLogic1View::Foods);
  f.Add("ItemUpgradeType", &RawMainFoodLogic1View::ItemUpgradeType);
  f.Add("_kitchen", &RawMainFoodLogic1View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::RawMainFoodLogic1View, "RawMainFoodLogic1View")
