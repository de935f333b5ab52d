#pragma once
// The versioned cache of downloaded bundles in the persistent folder:
//   <folder>/<bundle name>/<version>.bundle
// The bundle name is the file name of the bundle's address without its
// extension. Names that are not plain file names ("..", slashes, empty) are
// never cached. Main thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BundleCache {
 public:
  static constexpr std::string_view kFolderName = "BundleCache";
  static constexpr std::string_view kFileExtension = ".bundle";

  // The cache under "<persistent folder>/BundleCache".
  BundleCache();
  explicit BundleCache(std::string folder);

  const std::string& Folder() const { return _folder; }
  // The cache is usable (its folder exists or could be made).
  bool IsReady() const;

  // "https://host/a/b/level_1_android" -> "level_1_android"; "x/y.zip" -> "y".
  static std::string NameOfPath(std::string_view pathOrAddress);
  static bool IsValidName(std::string_view name);

  bool IsCached(std::string_view name, uint32_t version) const;
  std::vector<uint32_t> CachedVersions(std::string_view name) const;
  std::optional<std::vector<uint8_t>> Read(std::string_view name, uint32_t version) const;
  // Written atomically; false when the name is invalid or the write failed.
  bool Store(std::string_view name, uint32_t version, std::span<const uint8_t> bytes);
  // One version; every version of a name; the whole cache.
  bool Remove(std::string_view name, uint32_t version);
  bool ClearAllVersions(std::string_view name);
  bool ClearCache();

  std::string FilePath(std::string_view name, uint32_t version) const;

 private:
  std::string _folder;
};

}  // namespace engine
