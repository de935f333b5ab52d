/*
 * Converts manifest entries between JSON and the struct, checking member types on the way in.
 * ParseManifest parses the text and passes the array's items to FromJson, which fills an entry
 * that starts with the struct's defaults, so an absent optional member simply leaves its default.
 * Failures come back as an empty optional with a message, not as exceptions.
 */
#include "engine/Bundles/BundleManifestEntry.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<BundleManifestEntry> BundleManifestEntry::FromJson(const nlohmann::json& object,
                                                                 std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<BundleManifestEntry> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  if (!object.is_object()) return fail("manifest entry is not an object");
  BundleManifestEntry entry;
  // The contains test must come first: on a const JSON object, operator[] with a missing key is
  // undefined behaviour. Path is read before the rest so that later messages can name the entry.
  if (!object.contains("Path") || !object["Path"].is_string()) return fail("manifest entry without a Path");
  entry.path = object["Path"].get<std::string>();
  // Name may be missing and then stays empty, but an explicit null is refused; Prefabs and Sha256
  // accept null as missing.
  if (object.contains("Name")) {
    if (!object["Name"].is_string()) return fail("manifest entry " + entry.path + ": Name is not text");
    entry.name = object["Name"].get<std::string>();
  }
  if (object.contains("Prefabs") && !object["Prefabs"].is_null()) {
    if (!object["Prefabs"].is_array())
      return fail("manifest entry " + entry.path + ": Prefabs is not a list");
    for (const auto& prefab : object["Prefabs"]) {
      if (!prefab.is_string()) return fail("manifest entry " + entry.path + ": a prefab name is not text");
      entry.prefabs.push_back(prefab.get<std::string>());
    }
  }
  if (object.contains("Internal")) {
    if (!object["Internal"].is_boolean())
      return fail("manifest entry " + entry.path + ": Internal is not a flag");
    entry.internal = object["Internal"].get<bool>();
  }
  if (object.contains("Version")) {
    const auto& version = object["Version"];
    // The parser stores non-negative integers as unsigned, but JSON built in code from a signed
    // int holds a signed number, which the second half accepts from 0 up. Fractions such as 3.0
    // are refused.
    if (!version.is_number_unsigned() && !(version.is_number_integer() && version.get<int64_t>() >= 0)) {
      return fail("manifest entry " + entry.path + ": Version is not an unsigned number");
    }
    uint64_t value = version.get<uint64_t>();
    // 4294967295 is the largest version accepted; without this test 4294967296 would be cut down
    // to 0.
    if (value > UINT32_MAX) return fail("manifest entry " + entry.path + ": Version is too large");
    entry.version = static_cast<uint32_t>(value);
  }
  if (object.contains("Sha256") && !object["Sha256"].is_null()) {
    if (!object["Sha256"].is_string()) return fail("manifest entry " + entry.path + ": Sha256 is not text");
    std::string digest = object["Sha256"].get<std::string>();
    // An empty digest counts as none, so the loader skips the check instead of comparing against
    // empty text.
    if (!digest.empty()) entry.sha256 = std::move(digest);
  }
  return entry;
}

nlohmann::ordered_json BundleManifestEntry::ToJson() const {
  nlohmann::ordered_json object;
  object["Path"] = path;
  object["Name"] = name;
  object["Prefabs"] = prefabs;
  object["Internal"] = internal;
  object["Version"] = version;
  if (sha256) object["Sha256"] = *sha256;
  return object;
}

std::optional<std::vector<BundleManifestEntry>> BundleManifestEntry::ParseManifest(std::string_view text,
                                                                                   std::string* error) {
  // With exceptions turned off, malformed text yields a discarded value, which is tested next. An
  // empty array is valid and gives an empty list.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_array()) {
    if (error != nullptr) *error = "bundle manifest is not a JSON array";
    return std::nullopt;
  }
  std::vector<BundleManifestEntry> entries;
  for (const auto& item : root) {
    std::optional<BundleManifestEntry> entry = FromJson(item, error);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace engine
