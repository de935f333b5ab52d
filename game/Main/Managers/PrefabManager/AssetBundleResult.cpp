#include "Main/Managers/PrefabManager/AssetBundleResult.h"

namespace game {

void AssetBundleResult::Complete(bool isDone) {
  IsCompleted = isDone;
  COMPLETE.Invoke(this);
}

void AssetBundleResult::AddPrefab(const PrefabResult* result) {
  if (result != nullptr) ++PrefabsCountMap[result];
}

void AssetBundleResult::RemovePrefab(const PrefabResult* result) {
  auto it = PrefabsCountMap.find(result);
  if (it == PrefabsCountMap.end()) return;
  if (--it->second <= 0) PrefabsCountMap.erase(it);
}

int32_t AssetBundleResult::UsesOf(const PrefabResult* result) const {
  auto it = PrefabsCountMap.find(result);
  return it == PrefabsCountMap.end() ? 0 : it->second;
}

void AssetBundleResult::Dispose() {
  Canceled = true;
  AssetBundle.reset();
}

}  // namespace game
