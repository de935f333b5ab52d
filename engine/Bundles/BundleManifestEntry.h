#pragma once
// One entry of the bundle manifest shipped with the app (a JSON array of
// these objects):
//   Path     bundle file name without the platform suffix
//   Name     the bundle's logical name
//   Prefabs  the template names the bundle holds (as requested, optionally
//            with a file extension)
//   Internal true: shipped in "<data>/Bundles"; false: downloaded. Missing: true
//   Version  unsigned 32-bit; part of the download address and the cache key
//   Sha256   optional, lower-case hexadecimal digest of the downloaded file;
//            checked after every download and every read from the cache.
//            Readers that do not know it ignore it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct BundleManifestEntry {
  std::string path;
  std::string name;
  std::vector<std::string> prefabs;
  bool internal = true;
  uint32_t version = 0;
  std::optional<std::string> sha256;

  // Reads one object; nothing (and *error set) when a member has the wrong
  // type or Path is missing.
  static std::optional<BundleManifestEntry> FromJson(const nlohmann::json& object,
                                                     std::string* error = nullptr);
  // Members in manifest order; Sha256 only when set.
  nlohmann::ordered_json ToJson() const;

  // The whole manifest text; a broken entry makes the whole text an error.
  static std::optional<std::vector<BundleManifestEntry>> ParseManifest(std::string_view text,
                                                                       std::string* error = nullptr);
};

}  // namespace engine
