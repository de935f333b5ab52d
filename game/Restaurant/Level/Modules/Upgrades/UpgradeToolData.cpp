/*
 * Binds an item and the renderer that shows its upgrade to their template names.
 */
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolData.h"

#include "engine/Render/SpriteRenderer.h"

namespace game {

void UpgradeToolData::DeclareRecordFields(engine::RecordFields<UpgradeToolData>& f) {
  f.Add("Type", &UpgradeToolData::Type);
  f.Add("Item", &UpgradeToolData::Item);
}

}  // namespace game
