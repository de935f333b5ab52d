/*
 * Records who uses an asset bundle and which assets came from it, so that Dispose can destroy
 * those still alive and then unload the bundle.
 */
#include "Main/Managers/PrefabManager/AssetBundleResult.h"

#include <vector>

namespace game {

void AssetBundleResult::Complete(bool isDone) {
  // The event is raised for false as well, so listeners have to look at IsCompleted.
  IsCompleted = isDone;
  COMPLETE.Invoke(this);
}

void AssetBundleResult::AddPrefab(const PrefabResult* result) {
  if (result != nullptr) ++PrefabsCountMap[result];
}

void AssetBundleResult::RemovePrefab(const PrefabResult* result) {
  auto it = PrefabsCountMap.find(result);
  if (it == PrefabsCountMap.end()) return;
  // Two adds need two removes; the entry goes at zero, so the map holds only prefabs in use.
  if (--it->second <= 0) PrefabsCountMap.erase(it);
}

int32_t AssetBundleResult::UsesOf(const PrefabResult* result) const {
  auto it = PrefabsCountMap.find(result);
  return it == PrefabsCountMap.end() ? 0 : it->second;
}

void AssetBundleResult::TrackAsset(const std::shared_ptr<engine::Asset>& asset) {
  if (!asset) return;
  // Tracking is weak and keeps no asset alive; dropping expired entries here stops the list from
  // growing.
  std::erase_if(_loadedAssets, [](const auto& weak) { return weak.expired(); });
  _loadedAssets.push_back(asset);
}

void AssetBundleResult::Dispose() {
  Canceled = true;
  // The list is emptied before anything is destroyed, so a nested or repeated Dispose finds no
  // asset to destroy twice.
  auto loaded = std::move(_loadedAssets);
  _loadedAssets.clear();
  for (const auto& weak : loaded) {
    if (auto asset = weak.lock()) engine::Object::Destroy(asset.get());
  }
  if (AssetBundle) {
    AssetBundle->Unload(true);
    AssetBundle.reset();
  }
}

}  // namespace game
