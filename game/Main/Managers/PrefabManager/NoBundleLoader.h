#pragma once
// Stand-in of the asset-bundle loader until bundles are built: no name maps
// to a bundle, so every template comes from the shipped resources. A load
// routed here anyway fails at once with an error.
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"

namespace game {

class NoBundleLoader : public IAssetBundleLoader {
 public:
  void Initialize() override {}
  std::string GetBundlePathAndVersion(const std::string& prefabName, uint32_t& version) override;
  void Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath,
            uint32_t version, LoadingPrefabsContainer& loadingFromResources,
            std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) override;
  void Collect() override {}
  void ClearCache() override {}
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NoBundleLoader, "Game.Managers.NoBundleLoader")
