/*
 * Records each serving glass's starting width as the view wakes and lists the view's fields so a
 * template can fill them by name.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"

namespace game {

void DrinkMakerLogic1View::Awake() {
  Scales.clear();
  // Scales stays parallel to SrGlasses: an empty slot still adds an entry, so widths 0.8, null,
  // 1.2 give 0.8, 1, 1.2 and index i keeps meaning glass i.
  for (engine::SpriteRenderer* glass : SrGlasses)
    Scales.push_back(glass != nullptr ? glass->GetTransform()->LocalScale().x : 1.0f);
}

void DrinkMakerLogic1View::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("GlassToolType", &DrinkMakerLogic1View::GlassToolType);
  f.Add("Ingredient", &DrinkMakerLogic1View::Ingredient);
  f.Add("DrinkMaker", &DrinkMakerLogic1View::DrinkMaker);
  f.Add("SrMachine", &DrinkMakerLogic1View::SrMachine);
  f.Add("SrGlasses", &DrinkMakerLogic1View::SrGlasses);
  f.Add("DrinkMakerGlass", &DrinkMakerLogic1View::DrinkMakerGlass);
  f.Add("_kitchen", &DrinkMakerLogic1View::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::DrinkMakerLogic1View, "DrinkMakerLogic1View")
