#pragma once
// Loads asset bundles: downloaded ones through the versioned cache, shipped
// ones from "<data folder>/Bundles".
//
// For an address (it contains "https://") of version V:
//   - V in the cache: read it from there, without a download;
//   - otherwise every cached version of that bundle is removed, the bundle is
//     downloaded and stored as version V.
// When the caller knows the bundle's SHA-256 (the manifest's Sha256), it is
// checked after the download and on every read from the cache; a bundle
// that does not match is refused, and a cached copy is evicted, so the next
// load downloads it again. A bundle that cannot be opened is refused (and
// evicted) the same way.
//
// Any other path names a shipped bundle: its file name is read from the
// raw-asset folder's "Bundles" folder (shipped files are trusted; a digest,
// when given, is still checked).
//
// Completions always arrive through the dispatcher (by default the main
// thread queue), never inside Load().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Net/HttpClient.h"

namespace engine {

class AppConfig;
struct BundleManifestEntry;

class BundleLoader {
 public:
  using Callback = std::function<void(BundleRequest& request)>;
  using Dispatcher = HttpClientOptions::Dispatcher;

  static constexpr std::string_view kRawBundleFolder = "Bundles";
  static constexpr std::string_view kDownloadFolder = "AddressableAssets/Android";

  BundleLoader(HttpClient& client, BundleCache& cache, std::string rawAssetFolder,
               size_t maxEntryBytes = ZipArchive::kDefaultMaxEntryBytes, Dispatcher dispatcher = {});

  // Main thread.
  std::shared_ptr<BundleRequest> Load(std::string path, uint32_t version, std::optional<std::string> sha256,
                                      Callback onComplete);

  static bool IsDownload(std::string_view path) { return path.find("https://") != std::string_view::npos; }
  // Whether version V of the bundle at this path is in the cache.
  bool IsCached(std::string_view path, uint32_t version) const;
  BundleCache& Cache() { return _cache; }

  // "https://" + storage host + "/" + bucket + "/AddressableAssets/Android/" +
  // version + "/" + file name; empty when no storage host is configured.
  static std::string DownloadAddress(const AppConfig& config, uint32_t version, std::string_view fileName);

  // The process-wide loader: the shared HTTPS client, the cache in the
  // persistent folder, the data folder and the app configuration's limits.
  static BundleLoader& Shared();
  static void ResetShared();

 private:
  void Deliver(const std::shared_ptr<BundleRequest>& request, Callback onComplete);
  void OnDownloaded(const std::shared_ptr<BundleRequest>& request, const std::string& name,
                    const std::optional<std::string>& sha256, HttpResponse response);
  void LoadFromCache(BundleRequest& request, const std::string& name,
                     const std::optional<std::string>& sha256);
  void LoadFromFile(BundleRequest& request, const std::optional<std::string>& sha256);
  std::shared_ptr<AssetBundle> OpenChecked(BundleRequest& request, const std::string& name,
                                           const std::vector<uint8_t>& bytes,
                                           const std::optional<std::string>& sha256);

  HttpClient& _client;
  BundleCache& _cache;
  std::string _rawAssetFolder;
  size_t _maxEntryBytes;
  Dispatcher _dispatcher;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // completions check it
};

}  // namespace engine
