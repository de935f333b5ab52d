#pragma once
// One asset bundle as the template service sees it: its path (also its key),
// whether it is loading, loaded, failed or cancelled, its download progress,
// the engine bundle once loaded, and how many uses each template result has
// on it (copies handed out, retained assets, asynchronous loads under way).
// COMPLETE is raised when its load finished, loaded or failed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/OneListener.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Resources/Asset.h"

namespace game {

class PrefabResult;

class AssetBundleResult {
 public:
  explicit AssetBundleResult(std::string path) : Path(std::move(path)) {}
  AssetBundleResult(const AssetBundleResult&) = delete;
  AssetBundleResult& operator=(const AssetBundleResult&) = delete;

  OneListener<AssetBundleResult*> COMPLETE;

  std::string Path;
  // Only entries with a count of at least 1.
  std::map<const PrefabResult*, int32_t> PrefabsCountMap;
  float Progress = 0.0f;
  std::shared_ptr<engine::AssetBundle> AssetBundle;
  bool IsLoading = true;
  bool IsCompleted = false;
  bool IsError = false;
  bool Canceled = false;

  void Complete(bool isDone);
  void AddPrefab(const PrefabResult* result);
  // Removing a result without an entry leaves no entry.
  void RemovePrefab(const PrefabResult* result);
  int32_t UsesOf(const PrefabResult* result) const;
  void Cancel() { Canceled = true; }
  // Records an engine object made from one of the bundle's assets, so that
  // unloading the bundle unloads it too.
  void TrackAsset(const std::shared_ptr<engine::Asset>& asset);
  // Cancels; unloads the engine bundle together with every asset loaded
  // from it, and forgets it.
  void Dispose();

 private:
  std::vector<std::weak_ptr<engine::Asset>> _loadedAssets;
};

}  // namespace game
