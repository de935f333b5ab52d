/*
 * Binds the list of per-item object records to its template name and registers the component that
 * carries it.
 */
#include "Restaurant/Level/Modules/Upgrades/UnlockedToolsView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"

namespace game {

void UnlockedToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("Datas", &UnlockedToolsView::Datas);
}

}  // namespace game

PD_COMPONENT(game::UnlockedToolsView, "UnlockedToolsView")
