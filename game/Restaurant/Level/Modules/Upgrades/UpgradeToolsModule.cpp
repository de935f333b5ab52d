/*
 * Builds a sprite path from the restaurant's bundle, the item and its shop level, loads the sprite
 * and puts it into the entry's renderer. Tools and ingredients take the same route and differ only
 * in the path pattern. Loaded assets stay retained until Dispose.
 */
#include "Restaurant/Level/Modules/Upgrades/UpgradeToolsModule.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Utils/StringUtil.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void UpgradeToolsModule::Initialize() {
  for (const UpgradeToolData& data : _view->Datas) Apply(data, false);
  for (const UpgradeToolData& data : _view->IngredientDatas) Apply(data, true);
}

void UpgradeToolsModule::Apply(const UpgradeToolData& data, bool ingredient) {
  const int level = _shopManager->GetLevel(data.Type, _gameManager->Model().Info);
  // A negative level keeps the scene's picture and logs nothing.
  if (level < 0) return;
  const std::string path =
      ingredient ? GetIngredientSpriteName(data.Type, level) : GetSpriteName(data.Type, level);
  std::shared_ptr<engine::Sprite> sprite = _prefabResults.Load(_prefabManager, path);
  if (data.Item != nullptr) data.Item->SetSprite(sprite);
  // The renderer is asked, not the loaded pointer, so an entry without a renderer also logs the
  // warning even if its sprite loaded.
  if (data.Item == nullptr || data.Item->GetSprite() == nullptr)
    Log::Warning(Channel::Restaurant, "Not found sprite " + path);
}

void UpgradeToolsModule::Dispose() {
  _prefabResults.ReleaseAll();
}

// The level goes in unchanged, counted from 0, so a tool at level 2 gets a path ending in "_2".
std::string UpgradeToolsModule::GetSpriteName(ItemUpgradeType type, int level) const {
  return StringUtil::Format(
      kUpgradesPath, {_gameManager->Model().BundleName, engine::EnumName(type), std::to_string(level)});
}

std::string UpgradeToolsModule::GetIngredientSpriteName(ItemUpgradeType type, int level) const {
  return StringUtil::Format(kIngredientUpgradesPath, {_gameManager->Model().BundleName,
                                                      engine::EnumName(type), std::to_string(level)});
}

}  // namespace game
