/*
 * Binds the item, renderer and sprites of one record to template names; a sprite's place in the
 * list is its upgrade level.
 */
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolData.h"

#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void ItemUpgradeToolData::DeclareRecordFields(engine::RecordFields<ItemUpgradeToolData>& f) {
  f.Add("Type", &ItemUpgradeToolData::Type);
  f.Add("Renderer", &ItemUpgradeToolData::Renderer);
  f.Add("Sprites", &ItemUpgradeToolData::Sprites);
}

}  // namespace game
