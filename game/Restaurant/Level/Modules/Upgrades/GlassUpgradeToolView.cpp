/*
 * Binds the glasses, the item and the per-level lists to template names and registers the
 * component; a record's position in either list is the level it serves, so reordering a list
 * changes which pictures a level gets.
 */
#include "Restaurant/Level/Modules/Upgrades/GlassUpgradeToolView.h"

#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void GlassUpgradeToolView::DeclareFields(engine::FieldList& f) {
  f.Add("Glasses", &GlassUpgradeToolView::Glasses);
  f.Add("GlassContents", &GlassUpgradeToolView::GlassContents);
  f.Add("GlassContentsFrontAndBack", &GlassUpgradeToolView::GlassContentsFrontAndBack);
  f.Add("ItemUpgradeType", &GlassUpgradeToolView::ItemUpgradeType);
}

}  // namespace game

PD_COMPONENT(game::GlassUpgradeToolView, "GlassUpgradeToolView")
