/*
 * Binds two lists of the same record type to template names; which list an entry is in decides the
 * path pattern its sprite is loaded by.
 */
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolsView.h"

#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void UpgradeToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("Datas", &UpgradeToolsView::Datas);
  f.Add("IngredientDatas", &UpgradeToolsView::IngredientDatas);
}

}  // namespace game

PD_COMPONENT(game::UpgradeToolsView, "UpgradeToolsView")
