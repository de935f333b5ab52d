#pragma once
// The template service's loader for names that live in asset bundles. The
// manifest shipped with the app ("Bundles/main_manifest") says which
// template names each bundle holds and whether it ships inside the app or is
// downloaded by version; this loader keeps one AssetBundleResult per bundle,
// starts one load action per bundle (LoadBundleAction for downloads,
// LoadStreamingAssetBundle for shipped files), loads single assets out of a
// loaded bundle, counts which template results use each bundle, unloads the
// bundles nothing uses at state changes and preloads the downloadable
// bundles the configuration unlocks.
//
// The composition root installs it under its own type (live-ops and audio
// ask it directly) and as the template service's IAssetBundleLoader:
//
//   auto bundles = std::make_shared<AsyncResourceFromBundleLoader>();
//   context->Install(bundles);
//   context->InstallByType<IAssetBundleLoader>(bundles);
//
// A bundle's path: a shipped bundle's file name GetFullPath(Path); a
// downloaded bundle's address "https://" + storage host + "/" + bucket +
// "/AddressableAssets/Android/" + Version + "/" + GetFullPath(Path). With
// no storage host the address keeps its empty host: such a bundle is never
// requested and fails after its attempts.
//
// An asset out of a bundle becomes the object the shipped resources give for
// its name (a template, a sprite, a text). A bundle that loads logs
// "Loaded bundle " + path on Bundle.
//
// Injected: ActionManager, GameConfig. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/ActionBase.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/PrefabManager/AssetBundleResult.h"
#include "Main/Managers/PrefabManager/BundleData.h"
#include "Main/Managers/PrefabManager/IAssetBundleLoader.h"
#include "engine/Runtime/Routine.h"

namespace engine {
class AppConfig;
class BundleLoader;
}  // namespace engine

namespace game {

class PrefabResult;

class AsyncResourceFromBundleLoader : public IAssetBundleLoader, public virtual IInjectable {
 public:
  static constexpr int32_t kMaxCapacity = 100;
  static constexpr const char* kManifest = "Bundles/main_manifest";

  // The engine's shared bundle loader and the current app configuration.
  AsyncResourceFromBundleLoader();
  // A given bundle loader (not owned; outlives this) and app configuration
  // (null: the current one, read at Initialize).
  explicit AsyncResourceFromBundleLoader(engine::BundleLoader* loader,
                                         const engine::AppConfig* config = nullptr);
  ~AsyncResourceFromBundleLoader() override;
  AsyncResourceFromBundleLoader(const AsyncResourceFromBundleLoader&) = delete;
  AsyncResourceFromBundleLoader& operator=(const AsyncResourceFromBundleLoader&) = delete;

  // Reads the shipped manifest. A missing or broken one is logged; no name
  // maps to a bundle then.
  void Initialize() override;
  // Reads a manifest text (Initialize reads the shipped one).
  void InitializeWithManifest(const std::string& manifestText);

  std::string GetBundlePathAndVersion(const std::string& prefabName, uint32_t& version) override;
  void Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath,
            uint32_t version, LoadingPrefabsContainer& loadingFromResources,
            std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) override;

  // The bundle's result, its load started when it has none.
  std::shared_ptr<AssetBundleResult> Get(const std::string& bundlePath, uint32_t version);
  // Starts loading the bundle of that logical name ("Can't find bundle "
  // when no manifest entry has it).
  void Download(const std::string& bundleName);
  bool IsCached(const std::string& bundleName);
  // Starts the downloadable bundles unlocked for the level and the days since
  // the first start, until their capacities reach kMaxCapacity.
  void PreloadBundles(int level, double totalDays);

  // Ends every bundle load under way (as failed) and unloads the loaded
  // bundles that nothing uses.
  void Collect() override;
  void ClearCache() override;
  void Dispose() override;
  void RestoreDownloadings() {}

  // Diagnostics.
  std::vector<std::shared_ptr<AssetBundleResult>> Loading() const;
  std::vector<std::shared_ptr<AssetBundleResult>> Used() const;
  std::vector<std::shared_ptr<AssetBundleResult>> NotUsed() const;
  size_t LoadingCount() const { return Loading().size(); }
  size_t UsedCount() const { return Used().size(); }
  size_t NotUsedCount() const { return NotUsed().size(); }
  const std::map<std::string, const BundleData*>& PrefabToBundlesMap() const { return _prefabToBundlesMap; }
  const std::vector<BundleData>& BundleInfos() const { return _bundleInfos; }
  size_t RunningActions() const { return _assetBundleActions.size(); }

  // "Windows/Background.json" -> "Windows/Background"; a name without a
  // directory is its own file name without extension.
  static std::string TemplateKey(const std::string& name);

 protected:
  PD_INJECT(IInjectable, &AsyncResourceFromBundleLoader::_actionManager,
            &AsyncResourceFromBundleLoader::_gameConfig)

  ActionManager* _actionManager = nullptr;
  const GameConfig* _gameConfig = nullptr;

 private:
  engine::BundleLoader& Loader() const;
  const BundleData* FindByName(const std::string& bundleName) const;
  const BundleData* FindByPath(const std::string& bundlePath) const;
  std::string BundlePathOf(const BundleData& data, const engine::AppConfig& config) const;
  void OnLoadComplete(AssetBundleResult* bundle);
  void OnLoadError(AssetBundleResult* bundle);
  void UnloadBundle(AssetBundleResult* bundle);
  void DisposeActions();
  static void LoadImmediately(PrefabResult& result, AssetBundleResult& bundle);
  // The asset of a result out of its loaded bundle; `error` when there is none.
  static std::shared_ptr<engine::Asset> LoadAsset(const PrefabResult& result, AssetBundleResult& bundle,
                                                  std::string& error);
  static engine::Routine AssetRoutine(PrefabResult* result, std::shared_ptr<AssetBundleResult> bundle);

  engine::BundleLoader* _loader = nullptr;  // null: the engine's shared loader
  const engine::AppConfig* _config = nullptr;
  std::map<std::string, std::shared_ptr<AssetBundleResult>> _assetBundleRefs;
  std::map<std::string, std::shared_ptr<ActionBase>> _assetBundleActions;
  std::map<std::string, const BundleData*> _prefabToBundlesMap;
  std::vector<BundleData> _bundleInfos;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // the actions' callbacks check it
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AsyncResourceFromBundleLoader, "Game.Managers.AsyncResourceFromBundleLoader")
