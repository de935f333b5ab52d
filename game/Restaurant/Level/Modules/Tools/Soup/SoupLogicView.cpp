/*
 * Fills the soup station's view from its template fields and, on waking, notes how wide each bowl
 * stands.
 */
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicView.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

// Starts from an empty list, so waking twice would not double it. A null bowl still gets an entry,
// 1.0, so that Scales[i] stays the scale of SrGlasses[i].
void SoupLogicView::Awake() {
  Scales.clear();
  for (engine::SpriteRenderer* bowl : SrGlasses)
    Scales.push_back(bowl != nullptr ? bowl->GetTransform()->LocalScale().x : 1.0f);
}

// Scales is left out because Awake works it out from the bowls.
void SoupLogicView::DeclareFields(engine::FieldList& f) {
  ToolView::DeclareFields(f);
  f.Add("GlassToolType", &SoupLogicView::GlassToolType);
  f.Add("DrinkMaker", &SoupLogicView::DrinkMaker);
  f.Add("DrinkMakerGlass", &SoupLogicView::DrinkMakerGlass);
  f.Add("SrGlasses", &SoupLogicView::SrGlasses);
  f.Add("SrMachine", &SoupLogicView::SrMachine);
  f.Add("Plates", &SoupLogicView::Plates);
  f.Add("Ingredient", &SoupLogicView::Ingredient);
  f.Add("IsAutomatic", &SoupLogicView::IsAutomatic);
  f.Add("AnimateByWidth", &SoupLogicView::AnimateByWidth);
  f.Add("_kitchen", &SoupLogicView::_kitchen);
}

}  // namespace game

PD_COMPONENT(game::SoupLogicView, "SoupLogicView")
