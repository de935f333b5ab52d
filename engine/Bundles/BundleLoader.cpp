/*
 * Brings bundles in from the shipped folder, the cache or the network. Load chooses the route at
 * once, returns the request straight away and leaves reading and opening to a later callback. The
 * routes meet in OpenChecked, which marks the request failed itself when it refuses the bytes, so
 * its callers only handle success and the cache. Deliver then runs the caller's callback. The
 * loader holds plain references to the client and the cache, so both must outlive it.
 */
#include "engine/Bundles/BundleLoader.h"

#include "engine/AppConfig/AppConfig.h"
#include "engine/Bundles/Sha256.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace {

// Keeps the extension, unlike BundleCache::NameOfPath: the shipped file is opened under its full
// name, while the bundle is named without it.
std::string FileNameOf(std::string_view path) {
  size_t cut = path.find_first_of("?#");
  if (cut != std::string_view::npos) path = path.substr(0, cut);
  size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The loader refers to the cache, so it is declared second: members are destroyed in reverse order
// and the loader goes first.
struct SharedLoader {
  std::unique_ptr<BundleCache> cache;
  std::unique_ptr<BundleLoader> loader;
};

SharedLoader& SharedSlot() {
  static SharedLoader slot;
  return slot;
}

}  // namespace

BundleLoader::BundleLoader(HttpClient& client, BundleCache& cache, std::string rawAssetFolder,
                           size_t maxEntryBytes, Dispatcher dispatcher)
    : _client(client),
      _cache(cache),
      _rawAssetFolder(std::move(rawAssetFolder)),
      _maxEntryBytes(maxEntryBytes),
      _dispatcher(std::move(dispatcher)) {
  if (!_dispatcher) _dispatcher = [](std::function<void()> fn) { MainThreadQueue::Post(std::move(fn)); };
}

bool BundleLoader::IsCached(std::string_view path, uint32_t version) const {
  return _cache.IsCached(BundleCache::NameOfPath(path), version);
}

std::string BundleLoader::DownloadAddress(const AppConfig& config, uint32_t version,
                                          std::string_view fileName) {
  std::string base = config.StorageBaseAddress();
  if (base.empty()) return {};
  return base + "/" + config.GetString(AppConfig::kStorageBucket) + "/" + std::string(kDownloadFolder) + "/" +
         std::to_string(version) + "/" + std::string(fileName);
}

void BundleLoader::Deliver(const std::shared_ptr<BundleRequest>& request, Callback onComplete) {
  // Tested again here because the request may have been cancelled while the bundle was being read
  // and opened.
  if (request->IsCancelled() || !onComplete) return;
  onComplete(*request);
}

std::shared_ptr<AssetBundle> BundleLoader::OpenChecked(BundleRequest& request, const std::string& name,
                                                       const std::vector<uint8_t>& bytes,
                                                       const std::optional<std::string>& sha256) {
  // The address may carry a query, so log lines use the redacted form.
  std::string where = AppConfig::RedactUrlQuery(request.Path());
  if (sha256) {
    std::string actual = Sha256::Hex(bytes);
    // The digest covers the raw archive bytes and is compared before they are parsed. Without a
    // digest this step is skipped and only opening can refuse the bundle.
    if (!Sha256::Matches(*sha256, actual)) {
      request.Fail(HttpErrorKind::DataProcessing, "bundle " + name + " does not match its checksum");
      Console::Warning("Bundle " + name + " from " + where + " does not match its checksum; refused");
      return nullptr;
    }
  }
  std::string error;
  std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(name, bytes, &error, _maxEntryBytes);
  if (!bundle) {
    request.Fail(HttpErrorKind::DataProcessing, error);
    Console::Warning("Bundle " + name + " from " + where + " cannot be opened: " + error);
  }
  return bundle;
}

std::shared_ptr<BundleRequest> BundleLoader::Load(std::string path, uint32_t version,
                                                  std::optional<std::string> sha256, Callback onComplete) {
  auto request = std::make_shared<BundleRequest>(path, version);
  // The callbacks capture a bare this. The weak pointer expires with the loader's _alive, so
  // testing it first keeps a late callback from touching a destroyed loader. The request is then
  // left unfinished and the caller's callback does not run.
  std::weak_ptr<bool> alive = _alive;
  if (!IsDownload(path)) {
    _dispatcher([this, alive, request, sha256, onComplete = std::move(onComplete)]() {
      if (alive.expired() || request->IsCancelled()) return;
      LoadFromFile(*request, sha256);
      Deliver(request, onComplete);
    });
    return request;
  }

  std::string name = BundleCache::NameOfPath(path);
  if (!BundleCache::IsValidName(name)) {
    // No alive test is needed here, since this callback uses only what it captured and never the
    // loader.
    _dispatcher([request, name, onComplete = std::move(onComplete)]() {
      request->Fail(HttpErrorKind::DataProcessing, "bundle address has no usable file name: " + name);
      if (!request->IsCancelled() && onComplete) onComplete(*request);
    });
    return request;
  }
  // Only the file's presence is tested now; it is read later in the callback, so LoadFromCache
  // must still cope with a file that has gone or cannot be read.
  if (_cache.IsCached(name, version)) {
    _dispatcher([this, alive, request, name, sha256, onComplete = std::move(onComplete)]() {
      if (alive.expired() || request->IsCancelled()) return;
      LoadFromCache(*request, name, sha256);
      Deliver(request, onComplete);
    });
    return request;
  }
  // An outdated copy goes before the new version is fetched.
  if (!_cache.CachedVersions(name).empty()) _cache.ClearAllVersions(name);
  std::shared_ptr<HttpOperation> operation = _client.Get(
      path, [this, alive, request, name, sha256, onComplete = std::move(onComplete)](HttpResponse r) {
        if (alive.expired() || request->IsCancelled()) return;
        OnDownloaded(request, name, sha256, std::move(r));
        Deliver(request, onComplete);
      });
  // Gives the request its download, so that Progress and Cancel on the request reach it. The other
  // routes have no operation, and their progress goes from 0 to 1 when they finish.
  request->SetOperation(std::move(operation));
  return request;
}

void BundleLoader::OnDownloaded(const std::shared_ptr<BundleRequest>& request, const std::string& name,
                                const std::optional<std::string>& sha256, HttpResponse response) {
  if (!response.Ok()) {
    request->Fail(response.error, response.Describe());
    return;
  }
  // Opening comes before storing, so bytes that fail the digest or cannot be opened do not reach
  // the cache.
  std::shared_ptr<AssetBundle> bundle = OpenChecked(*request, name, response.body, sha256);
  if (!bundle) return;  // never cached: the next load downloads again
  // A failed store is only a warning: the bundle is already open in memory and the request still
  // succeeds.
  if (!_cache.Store(name, request->Version(), response.body)) {
    Console::Warning("Bundle " + name + " could not be stored in the cache; it will be downloaded again");
  }
  request->Succeed(std::move(bundle), false);
}

void BundleLoader::LoadFromCache(BundleRequest& request, const std::string& name,
                                 const std::optional<std::string>& sha256) {
  std::optional<std::vector<uint8_t>> bytes = _cache.Read(name, request.Version());
  if (!bytes) {
    request.Fail(HttpErrorKind::DataProcessing, "bundle " + name + " cannot be read from the cache");
    // Dropping the entry makes IsCached false for the next Load, which then downloads instead of
    // failing on the same file again.
    _cache.Remove(name, request.Version());
    return;
  }
  std::shared_ptr<AssetBundle> bundle = OpenChecked(request, name, *bytes, sha256);
  if (!bundle) {
    // A refused copy is removed whether the digest or the archive was at fault. This request still
    // fails; the download happens only when the caller loads again.
    _cache.Remove(name, request.Version());
    Console::Warning("Bundle " + name + " evicted from the cache");
    return;
  }
  request.Succeed(std::move(bundle), true);
}

void BundleLoader::LoadFromFile(BundleRequest& request, const std::optional<std::string>& sha256) {
  std::string file = FileNameOf(request.Path());
  std::string name = BundleCache::NameOfPath(file);
  // Only the last part of the path is used, so "x/y/level.bundle" is read as
  // "Bundles/level.bundle" and folders in the path are ignored. "." and ".." contain no slash and
  // would name a folder, so they are refused.
  if (file.empty() || file == "." || file == "..") {
    request.Fail(HttpErrorKind::DataProcessing, "bundle path has no file name: " + request.Path());
    return;
  }
  std::string fullPath = Paths::Combine(Paths::Combine(_rawAssetFolder, std::string(kRawBundleFolder)), file);
  std::optional<std::vector<uint8_t>> bytes = Files::ReadBytes(fullPath);
  if (!bytes) {
    request.Fail(HttpErrorKind::Connection, "shipped bundle not found: " + fullPath);
    return;
  }
  std::shared_ptr<AssetBundle> bundle = OpenChecked(request, name, *bytes, sha256);
  // No else is needed: OpenChecked has already recorded the failure. Nothing is evicted, as
  // shipped files do not pass through the cache.
  if (bundle) request.Succeed(std::move(bundle), false);
}

BundleLoader& BundleLoader::Shared() {
  SharedLoader& slot = SharedSlot();
  if (!slot.loader) {
    const AppConfig& config = AppConfig::Current();
    int64_t maxEntry = config.GetInt(AppConfig::kZipMaxEntryBytes, ZipArchive::kDefaultMaxEntryBytes);
    slot.cache = std::make_unique<BundleCache>();
    // A configured limit of zero or below falls back to the default; casting -1 to size_t would
    // otherwise lift the limit altogether.
    slot.loader = std::make_unique<BundleLoader>(
        HttpClient::Shared(), *slot.cache, Paths::DataFolder(),
        maxEntry > 0 ? static_cast<size_t>(maxEntry) : ZipArchive::kDefaultMaxEntryBytes);
  }
  return *slot.loader;
}

void BundleLoader::ResetShared() {
  SharedLoader& slot = SharedSlot();
  // The loader must go before the cache it refers to. References obtained from Shared() dangle
  // after this, and the next Shared() call builds a new pair from the configuration current at
  // that time.
  slot.loader.reset();
  slot.cache.reset();
}

}  // namespace engine
