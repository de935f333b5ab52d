/*
 * Maps template names to bundles, shares one load per bundle and takes single assets out of loaded
 * ones. A request goes from GetBundlePathAndVersion to Load, which obtains the bundle through Get
 * and then finishes at once or leaves a routine on the result. Load actions report back to
 * OnLoadComplete or OnLoadError. Bundles and their running actions sit in two maps keyed by the
 * same bundle path. Names resolve only after the manifest has been read.
 */
#include "Main/Managers/PrefabManager/AsyncResourceFromBundleLoader.h"

#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/LoadBundleAction.h"
#include "Main/Managers/PrefabManager/LoadStreamingAssetBundle.h"
#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Bundles/BundleAssetConverter.h"
#include "engine/Bundles/BundleLoader.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

namespace game {

namespace {

constexpr const char* kSprites = "Sprites/";

bool IsSpriteName(const std::string& name) {
  return name.find(kSprites) != std::string::npos;
}

std::string MissingAssetText(const PrefabResult& result) {
  return "Could not load '" + result.Name + "' asset from " + result.PrefabPath;
}

}  // namespace

AsyncResourceFromBundleLoader::AsyncResourceFromBundleLoader() = default;

AsyncResourceFromBundleLoader::AsyncResourceFromBundleLoader(engine::BundleLoader* loader,
                                                             const engine::AppConfig* config)
    : _loader(loader), _config(config) {}

AsyncResourceFromBundleLoader::~AsyncResourceFromBundleLoader() {
  _alive.reset();  // running actions no longer call back
  DisposeActions();
}

engine::BundleLoader& AsyncResourceFromBundleLoader::Loader() const {
  return _loader != nullptr ? *_loader : engine::BundleLoader::Shared();
}

// Cuts the last extension of the file part alone: "Windows/a.b.json" gives "Windows/a.b", and
// "v1.2/Icon" stays as it is. The map is both filled and searched with this key.
std::string AsyncResourceFromBundleLoader::TemplateKey(const std::string& name) {
  size_t slash = name.find_last_of('/');
  std::string directory = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  if (dot != std::string::npos && dot > 0) file = file.substr(0, dot);
  return directory + file;
}

void AsyncResourceFromBundleLoader::Initialize() {
  auto manifest = engine::Resources::Load<engine::TextAsset>(kManifest);
  if (!manifest) {
    Log::Warning(Channel::Bundle, std::string("No bundle manifest at ") + kManifest +
                                      ": every asset comes from the shipped resources");
    InitializeWithManifest("[]");
    return;
  }
  InitializeWithManifest(manifest->Text());
}

// The returned string is the bundle's key in both maps. A download carries its version in it, so
// two versions of one file get separate entries.
std::string AsyncResourceFromBundleLoader::BundlePathOf(const BundleData& data,
                                                        const engine::AppConfig& config) const {
  const std::string file = BundleData::GetFullPath(data.Path);
  if (data.Internal) return file;
  std::string address = engine::BundleLoader::DownloadAddress(config, data.Version, file);
  if (!address.empty()) return address;
  // No storage host: the address keeps an empty host, so the bundle has its
  // own key and fails by the failure path without a request.
  return "https:///" + config.GetString(engine::AppConfig::kStorageBucket) + "/" +
         std::string(engine::BundleLoader::kDownloadFolder) + "/" + std::to_string(data.Version) + "/" + file;
}

void AsyncResourceFromBundleLoader::InitializeWithManifest(const std::string& manifestText) {
  // The map goes first because its values point into _bundleInfos. After a parse failure both stay
  // empty and lookups find nothing.
  _prefabToBundlesMap.clear();
  _bundleInfos.clear();
  std::string error;
  auto entries = BundleData::ParseManifest(manifestText, &error);
  if (!entries) {
    Log::Error(Channel::Bundle, "The bundle manifest cannot be read (" + error +
                                    "): every asset comes from the shipped resources");
    return;
  }
  _bundleInfos = std::move(*entries);
  const engine::AppConfig& config = _config != nullptr ? *_config : engine::AppConfig::Current();
  // Replaces the manifest's path by the full key, once per parse; a second pass would build a key
  // out of a key. FindByPath compares with this form.
  for (BundleData& data : _bundleInfos) data.Path = BundlePathOf(data, config);
  for (const BundleData& data : _bundleInfos) {
    // The map points at elements of _bundleInfos, so that vector must not grow or be reordered
    // afterwards. If two bundles list the same key, the later one wins.
    for (const std::string& prefab : data.Prefabs) _prefabToBundlesMap[TemplateKey(prefab)] = &data;
  }
}

std::string AsyncResourceFromBundleLoader::GetBundlePathAndVersion(const std::string& prefabName,
                                                                   uint32_t& version) {
  auto it = _prefabToBundlesMap.find(TemplateKey(prefabName));
  if (it == _prefabToBundlesMap.end()) {
    version = 0;
    return {};
  }
  version = it->second->Version;
  return it->second->Path;
}

const BundleData* AsyncResourceFromBundleLoader::FindByName(const std::string& bundleName) const {
  for (const BundleData& data : _bundleInfos)
    if (data.Name == bundleName) return &data;
  return nullptr;
}

const BundleData* AsyncResourceFromBundleLoader::FindByPath(const std::string& bundlePath) const {
  for (const BundleData& data : _bundleInfos)
    if (data.Path == bundlePath) return &data;
  return nullptr;
}

std::shared_ptr<AssetBundleResult> AsyncResourceFromBundleLoader::Get(const std::string& bundlePath,
                                                                      uint32_t version) {
  // A known path shares its entry, still loading or done, and the version is not compared. A
  // failed load has its entry dropped by OnLoadError, so the next call starts afresh.
  auto found = _assetBundleRefs.find(bundlePath);
  if (found != _assetBundleRefs.end()) return found->second;

  auto bundle = std::make_shared<AssetBundleResult>(bundlePath);
  const BundleData* data = FindByPath(bundlePath);
  std::optional<std::string> sha256 = data != nullptr ? data->Sha256 : std::nullopt;
  // The action is shared with the ActionManager and may outlive this loader, so the callbacks test
  // this weak reference before they touch the loader.
  std::weak_ptr<bool> alive = _alive;
  auto onLoaded = [this, alive](AssetBundleResult* result) {
    if (!alive.expired()) OnLoadComplete(result);
  };
  auto onError = [this, alive](AssetBundleResult* result) {
    if (!alive.expired()) OnLoadError(result);
  };
  std::shared_ptr<ActionBase> action;
  if (engine::BundleLoader::IsDownload(bundlePath)) {
    action = std::make_shared<LoadBundleAction>(bundle, version, sha256, &Loader(), onLoaded, onError);
  } else {
    action =
        std::make_shared<LoadStreamingAssetBundle>(bundle, version, sha256, &Loader(), onLoaded, onError);
  }
  // Kept before the action starts, so that whatever it reports finds them.
  _assetBundleRefs[bundlePath] = bundle;
  _assetBundleActions[bundlePath] = action;
  if (_actionManager != nullptr) {
    _actionManager->AddAction(action);
  } else {
    Log::Error(Channel::Bundle, "No ActionManager to load the bundle " + bundlePath);
  }
  return bundle;
}

void AsyncResourceFromBundleLoader::Load(
    const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath, uint32_t version,
    LoadingPrefabsContainer& loadingFromResources,
    std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) {
  if (!result) return;
  std::shared_ptr<AssetBundleResult> bundle = Get(bundlePath, version);
  result->SetBundle(bundle);
  if (sync) {
    LoadImmediately(*result, *bundle);
    return;
  }
  // The routine gets a raw pointer because the result holds it in Enumerator; a shared one would
  // form a cycle. The bundle is shared, so it survives removal from _assetBundleRefs while the
  // routine waits.
  result->Enumerator = AssetRoutine(result.get(), bundle);
  // It keeps PrefabsCountMap non-empty, so Collect does not drop a loaded bundle whose asset is
  // still on its way.
  bundle->AddPrefab(result.get());  // the loading use
  if (!bundle->IsLoading) {
    loadingFromResources.Add(result);
  } else {
    waitingLoadingFromBundles.push_back(result);
  }
}

// Finds the raw asset by PrefabPath but converts it by Name, which decides whether it becomes a
// sprite. The error text is written just when null is returned.
std::shared_ptr<engine::Asset> AsyncResourceFromBundleLoader::LoadAsset(const PrefabResult& result,
                                                                        AssetBundleResult& bundle,
                                                                        std::string& error) {
  std::shared_ptr<engine::BundleAsset> raw =
      bundle.AssetBundle ? bundle.AssetBundle->LoadAsset(result.PrefabPath) : nullptr;
  if (!raw) {
    error = MissingAssetText(result);
    return nullptr;
  }
  std::string why;
  auto asset = engine::BundleAssetConverter::ToAsset(*raw, result.Name, IsSpriteName(result.Name), &why);
  if (!asset) {
    error = MissingAssetText(result) + ": " + why;
    return nullptr;
  }
  bundle.TrackAsset(asset);
  return asset;
}

// Calls Complete once on each path and does not wait: a bundle still loading fails the request.
// Get has already started that load, so a later request can succeed.
void AsyncResourceFromBundleLoader::LoadImmediately(PrefabResult& result, AssetBundleResult& bundle) {
  if (!bundle.AssetBundle) {
    result.Asset.reset();
    result.Error = "bundle " + bundle.Path + " not loaded yet";
    Log::Warning(Channel::Bundle, *result.Error + " for " + result.Name);
    result.Complete(false);
    return;
  }
  if (bundle.AssetBundle->KindOf(result.PrefabPath) == engine::BundleAssetKind::Scene) {
    result.Complete(true);  // the scene is opened from the loaded bundle by its user
    return;
  }
  std::string error;
  result.Asset = LoadAsset(result, bundle, error);
  if (!result.Asset) {
    // As the shipped resources' immediate load: logged, failed, no error set.
    Log::Error(Channel::Bundle, error);
    result.Complete(false);
    return;
  }
  result.Complete(true);
}

// Waits, one yield at a time, until the engine bundle has brought the asset in, then takes it
// through LoadAsset as the immediate load does. The asset passed to the callback is ignored; the
// call only ends the wait. A result unloaded meanwhile ends the routine without Complete.
engine::Routine AsyncResourceFromBundleLoader::AssetRoutine(PrefabResult* result,
                                                            std::shared_ptr<AssetBundleResult> bundle) {
  std::shared_ptr<engine::AssetBundle> engineBundle = bundle->AssetBundle;
  if (engineBundle && engineBundle->KindOf(result->PrefabPath) == engine::BundleAssetKind::Scene) {
    result->Complete(true);  // the scene is opened from the loaded bundle by its user
    co_return;
  }
  struct Pending {
    bool done = false;
  };
  // Shared with the callback, which may still fire after the routine has ended and its frame is
  // gone.
  auto pending = std::make_shared<Pending>();
  if (engineBundle && engineBundle->IsLoaded()) {
    engineBundle->LoadAssetAsync(result->PrefabPath,
                                 [pending](std::shared_ptr<engine::BundleAsset>) { pending->done = true; });
  } else {
    // Without an engine bundle there is nothing to wait for, and LoadAsset below produces the
    // error.
    pending->done = true;
  }
  while (!pending->done) {
    if (!result->IsLoading) co_return;  // unloaded meanwhile
    // An engine bundle unloaded during the wait may not call back, so the loop stops and LoadAsset
    // decides the outcome.
    if (!engineBundle->IsLoaded()) break;
    co_yield nullptr;
  }
  // Needed again: if the callback sets done during a yield, the loop ends without having tested
  // IsLoading.
  if (!result->IsLoading) co_return;
  std::string error;
  result->Asset = LoadAsset(*result, *bundle, error);
  bundle->RemovePrefab(result);  // the loading use ends
  if (result->Asset) {
    result->Complete(true);
    co_return;
  }
  result->Error = error;
  Log::Error(Channel::Bundle, error);
  result->Complete(false);
}

// Runs inside the action's own callback, so keep holds the action until this method returns;
// erasing the last reference would destroy it while it executes. COMPLETE comes last, when the
// load no longer counts as running.
void AsyncResourceFromBundleLoader::OnLoadComplete(AssetBundleResult* bundle) {
  auto it = _assetBundleActions.find(bundle->Path);
  std::shared_ptr<ActionBase> keep;
  if (it != _assetBundleActions.end() && it->second) {
    keep = std::move(it->second);
    _assetBundleActions.erase(it);
  }
  if (bundle->IsCompleted) Log::Info(Channel::Bundle, "Loaded bundle " + bundle->Path);
  COMPLETE.Invoke(bundle);
}

void AsyncResourceFromBundleLoader::OnLoadError(AssetBundleResult* bundle) {
  auto it = _assetBundleActions.find(bundle->Path);
  std::shared_ptr<ActionBase> keep;
  if (it != _assetBundleActions.end()) {
    keep = std::move(it->second);
    _assetBundleActions.erase(it);
  }
  UnloadBundle(bundle);
}

void AsyncResourceFromBundleLoader::UnloadBundle(AssetBundleResult* bundle) {
  auto it = _assetBundleRefs.find(bundle->Path);
  // The pointer test stops a late call for an old result from dropping a newer one stored under
  // the same path.
  if (it == _assetBundleRefs.end() || it->second.get() != bundle) return;
  std::shared_ptr<AssetBundleResult> removed = std::move(it->second);
  _assetBundleRefs.erase(it);
  removed->Dispose();
}

void AsyncResourceFromBundleLoader::Download(const std::string& bundleName) {
  const BundleData* data = FindByName(bundleName);
  if (data == nullptr) {
    Log::Warning(Channel::Bundle, "Can't find bundle " + bundleName);
    return;
  }
  Get(data->Path, data->Version);
}

// A bundle held here but not completed gives false whatever the engine's cache says; one not held
// is judged by that cache alone.
bool AsyncResourceFromBundleLoader::IsCached(const std::string& bundleName) {
  const BundleData* data = FindByName(bundleName);
  if (data == nullptr) return false;
  auto it = _assetBundleRefs.find(data->Path);
  if (it != _assetBundleRefs.end() && !it->second->IsCompleted) return false;
  return Loader().IsCached(data->Path, data->Version);
}

// Goes through the configuration in order; locked, unknown, shipped and cached bundles add nothing
// to the sum. The limit is tested after adding, so it can be overshot: capacities 60, 30 and 20
// give 60, 90 and 110, all three start, and a fourth does not.
void AsyncResourceFromBundleLoader::PreloadBundles(int level, double totalDays) {
  if (_gameConfig == nullptr) {
    Log::Error(Channel::Bundle, "No GameConfig: no bundle is preloaded");
    return;
  }
  int64_t sum = 0;
  for (const BundleInfo& info : _gameConfig->Bundles()) {
    if (info.UnlockLevel > level || info.UnlockDay > totalDays) continue;
    const BundleData* data = FindByName(info.Name);
    if (data == nullptr || data->Internal || Loader().IsCached(data->Path, data->Version)) continue;
    Log::Info(Channel::Bundle, "Preload bundle " + data->Path);
    Get(data->Path, data->Version);
    sum += info.Capacity;
    if (sum >= kMaxCapacity) break;
  }
}

void AsyncResourceFromBundleLoader::DisposeActions() {
  // The member map is emptied before the first Dispose, so an action that reports back meanwhile
  // cannot invalidate this loop.
  auto actions = std::move(_assetBundleActions);
  _assetBundleActions.clear();
  for (auto& [path, action] : actions) {
    if (action) action->Dispose();
  }
}

void AsyncResourceFromBundleLoader::Collect() {
  // Every load under way ends; its bundle is dropped as a failed one.
  std::vector<std::shared_ptr<AssetBundleResult>> ended;
  // Must precede DisposeActions, which empties the map being read. The shared pointers keep each
  // result alive for COMPLETE after UnloadBundle has let go of it.
  for (const auto& [path, action] : _assetBundleActions) {
    auto it = _assetBundleRefs.find(path);
    if (it != _assetBundleRefs.end() && !it->second->IsCompleted) ended.push_back(it->second);
  }
  DisposeActions();
  for (const auto& bundle : ended) {
    UnloadBundle(bundle.get());
    COMPLETE.Invoke(bundle.get());
  }
  // Completed bundles that still have uses stay loaded.
  for (auto it = _assetBundleRefs.begin(); it != _assetBundleRefs.end();) {
    if (it->second->IsCompleted && it->second->PrefabsCountMap.empty()) {
      std::shared_ptr<AssetBundleResult> unused = std::move(it->second);
      it = _assetBundleRefs.erase(it);
      unused->Dispose();
    } else {
      ++it;
    }
  }
}

// Unlike Collect, this unloads bundles still in use as well and does not raise COMPLETE itself.
// The manifest data stays, so names still resolve and their bundles can be loaded again.
void AsyncResourceFromBundleLoader::ClearCache() {
  DisposeActions();
  auto refs = std::move(_assetBundleRefs);
  _assetBundleRefs.clear();
  for (auto& [path, bundle] : refs) bundle->Dispose();
}

void AsyncResourceFromBundleLoader::Dispose() {
  ClearCache();
}

// Tests IsLoading where Used and NotUsed test IsCompleted, so a bundle with neither flag set is in
// none of the three lists.
std::vector<std::shared_ptr<AssetBundleResult>> AsyncResourceFromBundleLoader::Loading() const {
  std::vector<std::shared_ptr<AssetBundleResult>> out;
  for (const auto& [path, bundle] : _assetBundleRefs)
    if (bundle->IsLoading) out.push_back(bundle);
  return out;
}

std::vector<std::shared_ptr<AssetBundleResult>> AsyncResourceFromBundleLoader::Used() const {
  std::vector<std::shared_ptr<AssetBundleResult>> out;
  for (const auto& [path, bundle] : _assetBundleRefs)
    if (bundle->IsCompleted && !bundle->PrefabsCountMap.empty()) out.push_back(bundle);
  return out;
}

std::vector<std::shared_ptr<AssetBundleResult>> AsyncResourceFromBundleLoader::NotUsed() const {
  std::vector<std::shared_ptr<AssetBundleResult>> out;
  for (const auto& [path, bundle] : _assetBundleRefs)
    if (bundle->IsCompleted && bundle->PrefabsCountMap.empty()) out.push_back(bundle);
  return out;
}

}  // namespace game
