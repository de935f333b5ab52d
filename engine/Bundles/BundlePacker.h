#pragma once
// Turns a folder into a bundle: every file below it (hidden files skipped)
// becomes an asset under its bare name (file name without extension), its
// kind taken from the extension, plus the index. Two files with one bare name
// are refused, as are names the reader would refuse. Also produces the
// bundle's manifest entry (with the SHA-256 of the archive unless the bundle
// ships inside the app).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Bundles/BundleManifestEntry.h"

namespace engine {

class BundlePacker {
 public:
  struct Packed {
    std::vector<uint8_t> bytes;
    BundleManifestEntry entry;
  };

  // `path` and `name` go into the manifest entry as they are.
  static std::optional<Packed> Pack(const std::string& folder, const std::string& path,
                                    const std::string& name, uint32_t version, bool internal,
                                    std::string* error);
};

}  // namespace engine
