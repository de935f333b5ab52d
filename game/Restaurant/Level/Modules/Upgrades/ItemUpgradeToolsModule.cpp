/*
 * Walks the view's records and sets each renderer's sprite from its item's shop level, writing
 * null when there is no match.
 */
#include "Restaurant/Level/Modules/Upgrades/ItemUpgradeToolsModule.h"

#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void ItemUpgradeToolsModule::Initialize() {
  for (const ItemUpgradeToolData& data : _view->Datas) {
    const int level = _shopManager->GetLevel(data.Type, _gameManager->Model().Info);
    if (data.Renderer == nullptr) continue;
    // With three sprites, levels 0 to 2 pick one, while -1 or 3 clears the renderer.
    const bool hasSprite = level >= 0 && level < static_cast<int>(data.Sprites.size());
    data.Renderer->SetSprite(hasSprite ? data.Sprites[static_cast<size_t>(level)] : nullptr);
  }
}

}  // namespace game
