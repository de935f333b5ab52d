/*
 * Keeps bundle bytes on disk, one folder for a bundle name and one file for a version in it. The
 * public calls that take a name test it with IsValidName before they touch the disk, because
 * FilePath joins whatever it is given. No list of contents is held in memory, so IsCached and
 * CachedVersions reflect the files as they are at the time of the call.
 */
#include "engine/Bundles/BundleCache.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace fs = std::filesystem;

BundleCache::BundleCache()
    : BundleCache(Paths::Combine(Paths::PersistentFolder(), std::string(kFolderName))) {}

BundleCache::BundleCache(std::string folder) : _folder(std::move(folder)) {}

bool BundleCache::IsReady() const {
  return Files::IsDirectory(_folder) || Files::CreateDirectories(_folder);
}

std::string BundleCache::NameOfPath(std::string_view pathOrAddress) {
  std::string_view path = pathOrAddress;
  size_t cut = path.find_first_of("?#");
  if (cut != std::string_view::npos) path = path.substr(0, cut);
  size_t slash = path.find_last_of("/\\");
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  // Only the last extension is dropped, so "a.tar.gz" gives "a.tar"; a leading dot is kept, so
  // ".x" stays ".x". A path ending in a slash gives an empty name, which IsValidName refuses.
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return std::string(file);
}

bool BundleCache::IsValidName(std::string_view name) {
  // The name becomes a folder name, so "." and ".." would point at the cache folder itself or its
  // parent, and ClearAllVersions would delete there.
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

std::string BundleCache::FilePath(std::string_view name, uint32_t version) const {
  return Paths::Combine(Paths::Combine(_folder, std::string(name)),
                        std::to_string(version) + std::string(kFileExtension));
}

bool BundleCache::IsCached(std::string_view name, uint32_t version) const {
  return IsValidName(name) && Files::Exists(FilePath(name, version));
}

std::vector<uint32_t> BundleCache::CachedVersions(std::string_view name) const {
  std::vector<uint32_t> versions;
  if (!IsValidName(name)) return versions;
  std::error_code error;
  fs::path folder = fs::path(_folder) / std::string(name);
  // The error_code overloads keep a missing folder from throwing; the loop just ends and the list
  // stays empty.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    fs::path file = it->path().filename();
    if (file.extension() != kFileExtension) continue;
    std::string stem = file.stem().string();
    uint32_t version = 0;
    auto [ptr, parseError] = std::from_chars(stem.data(), stem.data() + stem.size(), version);
    // The whole stem must be a number that fits 32 bits: "12.bundle" counts as 12, while
    // "12a.bundle" and "4294967296.bundle" are skipped.
    if (parseError == std::errc() && ptr == stem.data() + stem.size()) versions.push_back(version);
  }
  std::sort(versions.begin(), versions.end());
  return versions;
}

std::optional<std::vector<uint8_t>> BundleCache::Read(std::string_view name, uint32_t version) const {
  if (!IsValidName(name)) return std::nullopt;
  return Files::ReadBytes(FilePath(name, version));
}

bool BundleCache::Store(std::string_view name, uint32_t version, std::span<const uint8_t> bytes) {
  if (!IsValidName(name)) {
    Console::Warning("Bundle cache: refusing to store a bundle named \"" + std::string(name) + "\"");
    return false;
  }
  // Not durable: a cache entry lost to a power cut is simply downloaded again.
  return Files::WriteAtomic(FilePath(name, version), bytes, false);
}

bool BundleCache::Remove(std::string_view name, uint32_t version) {
  if (!IsValidName(name)) return false;
  return Files::Delete(FilePath(name, version));
}

bool BundleCache::ClearAllVersions(std::string_view name) {
  if (!IsValidName(name)) return false;
  std::error_code error;
  // Removing a folder that does not exist is no error, so clearing a name that was never cached
  // returns true.
  fs::remove_all(fs::path(_folder) / std::string(name), error);
  if (error) Console::Warning("Bundle cache: cannot clear " + std::string(name) + ": " + error.message());
  return !error;
}

bool BundleCache::ClearCache() {
  std::error_code error;
  fs::remove_all(fs::path(_folder), error);
  if (error) Console::Warning("Bundle cache: cannot clear the cache: " + error.message());
  return !error;
}

}  // namespace engine
