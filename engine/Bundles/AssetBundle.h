#pragma once
// A loaded asset bundle: a zip archive of templates, scenes, sprites, sounds
// and an index ("index.json") that maps each asset's bare name (its file name
// without extension) to its path and kind. Lookups are by bare name, so an
// index that names one bare name twice is refused.
//
// Index format:
//   {"Format": 1, "Assets": [{"Name": "Win", "Path": "Windows/Win.json", "Kind": "Template"}, ...]}
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bundles/BundleAsset.h"
#include "engine/Bundles/BundleAssetKind.h"
#include "engine/Zip/ZipArchive.h"

namespace engine {

class AssetBundle {
 public:
  static constexpr std::string_view kIndexEntryName = "index.json";
  static constexpr int kIndexFormat = 1;

  struct IndexEntry {
    std::string path;
    BundleAssetKind kind = BundleAssetKind::Other;
  };

  using AssetCallback = std::function<void(std::shared_ptr<BundleAsset> asset)>;

  // Opens a bundle from its archive bytes; nothing (and *error set) when the
  // archive or its index is damaged, names an unsafe path, a missing entry
  // or a bare name twice. maxEntryBytes bounds every entry read.
  static std::shared_ptr<AssetBundle> Open(std::string name, std::span<const uint8_t> bytes,
                                           std::string* error,
                                           size_t maxEntryBytes = ZipArchive::kDefaultMaxEntryBytes);

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& Name() const { return _name; }
  bool IsLoaded() const { return _archive.IsOpen(); }
  bool Contains(std::string_view bareName) const;
  std::optional<BundleAssetKind> KindOf(std::string_view bareName) const;
  std::vector<std::string> AssetNames() const;

  // The asset of that bare name, read at once; nothing when the bundle has no
  // such asset, is unloaded, or the entry cannot be read (logged). Loading a
  // name twice hands out the same asset.
  std::shared_ptr<BundleAsset> LoadAsset(std::string_view bareName);
  // The same, completed on a later run of the main-thread queue.
  void LoadAssetAsync(std::string_view bareName, AssetCallback onLoaded);
  // The JSON text of a scene asset; nothing when the name is not a scene.
  std::optional<std::string> OpenScene(std::string_view bareName);

  // Closes the archive. With unloadAllLoadedObjects the assets handed out
  // are emptied too; without, they stay usable.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle(std::string name, ZipArchive archive, std::map<std::string, IndexEntry, std::less<>> index,
              size_t maxEntryBytes);

  std::string _name;
  ZipArchive _archive;
  std::map<std::string, IndexEntry, std::less<>> _index;
  std::map<std::string, std::shared_ptr<BundleAsset>, std::less<>> _loaded;
  size_t _maxEntryBytes;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // async loads check it
};

}  // namespace engine
