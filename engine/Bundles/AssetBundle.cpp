/*
 * Opens a zip bundle, checks its whole index up front, and then reads assets on demand by bare
 * name. Open either returns a bundle whose indexed paths all exist in the archive or refuses it
 * entirely. LoadAsset goes from the index to the archive and keeps the result in _loaded, which
 * the async and scene calls share by going through it. Unload closes the archive but leaves the
 * index, so Contains, KindOf and AssetNames still answer while loading returns null.
 */
#include "engine/Bundles/AssetBundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Core/Console.h"
#include "engine/Core/MainThreadQueue.h"

namespace engine {

AssetBundle::AssetBundle(std::string name, ZipArchive archive,
                         std::map<std::string, IndexEntry, std::less<>> index, size_t maxEntryBytes)
    : _name(std::move(name)),
      _archive(std::move(archive)),
      _index(std::move(index)),
      _maxEntryBytes(maxEntryBytes) {}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::span<const uint8_t> bytes,
                                               std::string* error, size_t maxEntryBytes) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
    if (error != nullptr) *error = "bundle " + name + ": " + why;
    return nullptr;
  };
  ZipArchive archive = ZipArchive::FromMemory(bytes);
  if (!archive.IsOpen()) return fail("not a readable archive: " + archive.Error());
  ZipEntry indexEntry = archive.Read(kIndexEntryName, maxEntryBytes);
  if (!indexEntry.ok) return fail("no readable index: " + indexEntry.error);
  // The final false turns off exceptions: damaged JSON comes back as a discarded value, which the
  // next check catches.
  nlohmann::json root =
      nlohmann::json::parse(indexEntry.bytes.begin(), indexEntry.bytes.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("Assets") || !root["Assets"].is_array()) {
    return fail("index is not an object with an \"Assets\" list");
  }
  std::vector<std::string> names = archive.EntryNames();
  std::map<std::string, IndexEntry, std::less<>> index;
  for (const nlohmann::json& item : root["Assets"]) {
    if (!item.is_object() || !item.contains("Name") || !item["Name"].is_string() || !item.contains("Path") ||
        !item["Path"].is_string()) {
      return fail("index entry without a name and a path");
    }
    std::string bare = item["Name"].get<std::string>();
    IndexEntry entry;
    entry.path = item["Path"].get<std::string>();
    if (item.contains("Kind") && item["Kind"].is_string()) {
      // A missing kind, or a name the enum does not know, leaves the asset as Other instead of
      // refusing the bundle.
      entry.kind =
          EnumParseName<BundleAssetKind>(item["Kind"].get<std::string>()).value_or(BundleAssetKind::Other);
    }
    if (bare.empty()) return fail("index entry with an empty name");
    if (!ZipArchive::IsSafeEntryName(entry.path)) return fail("unsafe asset path refused: " + entry.path);
    // Finding a missing file here means a wrong index fails at opening, not at some later load.
    if (std::find(names.begin(), names.end(), entry.path) == names.end()) {
      return fail("index names a missing entry: " + entry.path);
    }
    // emplace does not overwrite, so "Windows/Win.json" and "Popups/Win.json" both listed as Win
    // refuse the bundle instead of one hiding the other.
    if (!index.emplace(bare, std::move(entry)).second) return fail("two assets share the bare name " + bare);
  }
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<AssetBundle>(
      new AssetBundle(std::move(name), std::move(archive), std::move(index), maxEntryBytes));
}

bool AssetBundle::Contains(std::string_view bareName) const {
  return _index.find(bareName) != _index.end();
}

std::optional<BundleAssetKind> AssetBundle::KindOf(std::string_view bareName) const {
  auto it = _index.find(bareName);
  if (it == _index.end()) return std::nullopt;
  return it->second.kind;
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _index) names.push_back(name);
  return names;
}

std::shared_ptr<BundleAsset> AssetBundle::LoadAsset(std::string_view bareName) {
  // Comes before the cache lookup, so an unloaded bundle hands out nothing.
  if (!IsLoaded()) return nullptr;
  if (auto loaded = _loaded.find(bareName); loaded != _loaded.end()) return loaded->second;
  auto it = _index.find(bareName);
  if (it == _index.end()) return nullptr;
  ZipEntry entry = _archive.Read(it->second.path, _maxEntryBytes);
  if (!entry.ok) {
    // A failed read is not cached, so the next call for the name tries the archive again.
    Console::Warning("Bundle " + _name + ": cannot read asset " + std::string(bareName) + ": " + entry.error);
    return nullptr;
  }
  auto asset = std::make_shared<BundleAsset>(std::string(bareName), it->second.kind, it->second.path,
                                             std::move(entry.bytes));
  _loaded.emplace(std::string(bareName), asset);
  return asset;
}

void AssetBundle::LoadAssetAsync(std::string_view bareName, AssetCallback onLoaded) {
  // The callback holds a bare this pointer; the weak reference expires with the bundle and shows
  // whether that pointer may still be used. The name is copied because the caller's view may be
  // gone by the time the queue runs.
  std::weak_ptr<bool> alive = _alive;
  MainThreadQueue::Post([this, alive, name = std::string(bareName), onLoaded = std::move(onLoaded)]() {
    // A bundle destroyed in between loads nothing.
    std::shared_ptr<BundleAsset> asset = alive.expired() ? nullptr : LoadAsset(name);
    // The callback also runs on failure, with a null asset.
    if (onLoaded) onLoaded(std::move(asset));
  });
}

std::optional<std::string> AssetBundle::OpenScene(std::string_view bareName) {
  // An unknown name gives an empty optional, which never equals Scene, so it is turned away here
  // as well.
  if (KindOf(bareName) != BundleAssetKind::Scene) return std::nullopt;
  std::shared_ptr<BundleAsset> asset = LoadAsset(bareName);
  if (!asset) return std::nullopt;
  return asset->Text();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    // Must run before the map is cleared, since the map is how the bundle reaches the assets it
    // handed out.
    for (auto& [name, asset] : _loaded) asset->Unload();
  }
  // Drops only the bundle's own references; assets still held elsewhere live on.
  _loaded.clear();
  _archive = ZipArchive::FromMemory({});  // closed
}

}  // namespace engine
