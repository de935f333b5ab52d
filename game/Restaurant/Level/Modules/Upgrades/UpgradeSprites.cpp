/*
 * Loads sprites by path and keeps one retained handle per successful load until they are released
 * together.
 */
#include "Restaurant/Level/Modules/Upgrades/UpgradeSprites.h"

#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/Managers/PrefabManager/PrefabPriority.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/Render/Sprite.h"

namespace game {

std::shared_ptr<engine::Sprite> UpgradeSprites::Load(PrefabManager* prefabManager, const std::string& path) {
  if (prefabManager == nullptr) return nullptr;
  std::shared_ptr<PrefabResult> result = prefabManager->Get(path, true, PrefabPriority::Normal);
  // Failures leave before the retain, so each kept handle has exactly one retain to give back.
  if (result == nullptr || result->IsError() || result->Asset == nullptr) return nullptr;
  result->RetainAsset();
  _prefabResults.push_back(result);
  // An asset of another type yields null here, yet its handle stays held until ReleaseAll.
  return std::dynamic_pointer_cast<engine::Sprite>(result->Asset);
}

void UpgradeSprites::ReleaseAll() {
  // Clearing the list afterwards keeps a second call from releasing anything twice.
  for (const auto& result : _prefabResults) result->ReleaseAsset();
  _prefabResults.clear();
}

}  // namespace game
