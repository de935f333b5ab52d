#pragma once
// One entry of the bundle manifest (the shipped text "Bundles/main_manifest",
// a JSON array read by the engine's BundleManifestEntry): the bundle's file
// name without platform suffix, its logical name, the template names it
// holds, whether it ships inside the app, its version and, for downloaded
// bundles, the SHA-256 of the file. Once the loader has read the manifest,
// Path is the bundle's full path: a file name for a shipped bundle, the
// download address for the others.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bundles/BundleManifestEntry.h"

namespace game {

struct BundleData {
  std::string Path;
  std::string Name;
  std::vector<std::string> Prefabs;
  bool Internal = true;
  uint32_t Version = 0;
  std::optional<std::string> Sha256;

  static BundleData FromEntry(const engine::BundleManifestEntry& entry);
  // The whole manifest; nothing (and *error set) when any entry is broken.
  static std::optional<std::vector<BundleData>> ParseManifest(std::string_view text, std::string* error);

  // "Android" on a phone, "StandaloneWindows" on every other build.
  static std::string_view PlatformWord();
  // name + "_" + the platform word in lower case.
  static std::string GetFullPath(const std::string& name);
  std::string PlatformPath() const { return GetFullPath(Path); }
};

}  // namespace game
