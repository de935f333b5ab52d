/*
 * Binds the view's record list to its template name and registers the component, leaving the
 * choice of sprite to the module that reads the list.
 */
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolsView.h"

#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void ItemUpgradeToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("Datas", &ItemUpgradeToolsView::Datas);
}

}  // namespace game

PD_COMPONENT(game::ItemUpgradeToolsView, "ItemUpgradeToolsView")
