/*
 * Packs a folder into a zip archive in memory and describes it in a manifest entry. Pack first
 * gathers and sorts the relative paths, then adds the files while building the index beside them,
 * writes the index as the last entry, and finally hashes the finished archive. The first problem
 * met ends the work with a message and no partial result.
 */
#include "engine/Bundles/BundlePacker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/Bundles/AssetBundle.h"
#include "engine/Bundles/BundleAssetKind.h"
#include "engine/Bundles/Sha256.h"
#include "engine/Core/Files.h"
#include "engine/Zip/ZipArchive.h"
#include "engine/Zip/ZipWriter.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<BundlePacker::Packed> BundlePacker::Pack(const std::string& folder, const std::string& path,
                                                       const std::string& name, uint32_t version,
                                                       bool internal, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Packed> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  std::error_code code;
  if (!fs::is_directory(folder, code)) return fail("not a folder: " + folder);

  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    std::string file = it->path().filename().string();
    if (!file.empty() && file.front() == '.') {
      // Skipping a hidden folder itself is not enough, because the iterator would still go down
      // into it.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    // Generic form gives forward slashes on every platform, as zip entry names need.
    files.push_back(fs::relative(it->path(), folder).generic_string());
  }
  // A listing error also ends the loop, so it must be tested here or a half-read folder would be
  // packed as if complete.
  if (code) return fail("cannot list " + folder + ": " + code.message());
  // Directory order is unspecified; sorting gives the same entry order for the same set of files.
  std::sort(files.begin(), files.end());

  ZipWriter writer;
  std::map<std::string, std::string> bareNames;  // bare name -> relative path
  nlohmann::ordered_json assets = nlohmann::ordered_json::array();
  std::vector<std::string> prefabs;
  for (const std::string& relative : files) {
    if (relative == AssetBundle::kIndexEntryName) return fail("the folder holds its own index file");
    if (!ZipArchive::IsSafeEntryName(relative)) return fail("file name the reader would refuse: " + relative);
    std::string file = fs::path(relative).filename().string();
    std::string bare = fs::path(file).stem().string();
    // emplace leaves an existing entry alone, so it->second is the earlier file. Kind and folder
    // do not matter: "a/coin.png" and "b/coin.wav" both give "coin" and clash.
    auto [it, added] = bareNames.emplace(bare, relative);
    if (!added) return fail("two files share the bare name " + bare + ": " + it->second + " and " + relative);
    std::optional<std::vector<uint8_t>> bytes = Files::ReadBytes((fs::path(folder) / relative).string());
    if (!bytes) return fail("cannot read " + relative);
    writer.Add(relative, *bytes);
    nlohmann::ordered_json asset;
    asset["Name"] = bare;
    asset["Path"] = relative;
    asset["Kind"] = EnumName(BundleAssetKindOfFile(relative));
    assets.push_back(asset);
    // The manifest lists the relative path with its extension, such as "a/coin.png", while the
    // index also holds the bare name.
    prefabs.push_back(relative);
  }
  nlohmann::ordered_json index;
  index["Format"] = AssetBundle::kIndexFormat;
  index["Assets"] = assets;
  writer.Add(AssetBundle::kIndexEntryName, index.dump(1));

  std::string zipError;
  std::optional<std::vector<uint8_t>> archive = writer.Finish(&zipError);
  if (!archive) return fail("cannot write the archive: " + zipError);

  Packed packed;
  packed.entry.path = path;
  packed.entry.name = name;
  packed.entry.prefabs = std::move(prefabs);
  packed.entry.internal = internal;
  packed.entry.version = version;
  // Hashed before the move below, which takes the bytes out of the archive variable.
  if (!internal) packed.entry.sha256 = Sha256::Hex(*archive);
  packed.bytes = std::move(*archive);
  return packed;
}

}  // namespace engine
