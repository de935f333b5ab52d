/*
 * Registers the list of celebration records and the component's name; for duplicate types,
 * EffectUpgradeToolsModule uses the first record.
 */
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolsView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

void EffectUpgradeToolsView::DeclareFields(engine::FieldList& f) {
  f.Add("EffectUpgradeTools", &EffectUpgradeToolsView::EffectUpgradeTools);
}

}  // namespace game

PD_COMPONENT(game::EffectUpgradeToolsView, "EffectUpgradeToolsView")
