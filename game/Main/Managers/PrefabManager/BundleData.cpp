/*
 * Converts the engine's manifest entries into the game's bundle records and builds
 * platform-specific bundle names.
 */
#include "Main/Managers/PrefabManager/BundleData.h"

namespace game {

BundleData BundleData::FromEntry(const engine::BundleManifestEntry& entry) {
  // Values are matched to fields by position, so the order must follow the declaration of
  // BundleData; two swapped strings would still compile.
  return BundleData{entry.path, entry.name, entry.prefabs, entry.internal, entry.version, entry.sha256};
}

std::optional<std::vector<BundleData>> BundleData::ParseManifest(std::string_view text, std::string* error) {
  auto entries = engine::BundleManifestEntry::ParseManifest(text, error);
  if (!entries) return std::nullopt;
  std::vector<BundleData> out;
  out.reserve(entries->size());
  for (const auto& entry : *entries) out.push_back(FromEntry(entry));
  return out;
}

std::string_view BundleData::PlatformWord() {
#if defined(__ANDROID__)
  return "Android";
#else
  return "StandaloneWindows";
#endif
}

// "main" becomes "main_android" on Android and "main_standalonewindows" elsewhere.
std::string BundleData::GetFullPath(const std::string& name) {
  std::string word(PlatformWord());
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name + "_" + word;
}

}  // namespace game
