#pragma once
// Read-only access to a zip archive held in memory or in a file (libzip).
//
// A damaged archive (truncated, not a zip, a bad checksum) is an error, never
// a crash. Every read has a limit on the uncompressed size of the entry, so an
// entry that inflates beyond what the caller expects is refused while it is
// being read. Entry names that could leave a folder when unpacked ("..", an
// absolute path, a drive letter) are refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Zip/ZipEntry.h"

struct zip;

namespace engine {

class ZipArchive {
 public:
  // Largest entry read when the caller gives no limit of its own.
  static constexpr size_t kDefaultMaxEntryBytes = 64u * 1024u * 1024u;

  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ZipArchive(ZipArchive&&) noexcept;
  ZipArchive& operator=(ZipArchive&&) noexcept;
  ~ZipArchive();

  // Opens an archive from bytes (copied) or from a file. IsOpen() tells
  // whether it worked; Error() says why not.
  static ZipArchive FromMemory(std::span<const uint8_t> bytes);
  static ZipArchive FromFile(const std::filesystem::path& path);

  bool IsOpen() const { return _zip != nullptr; }
  const std::string& Error() const { return _error; }

  size_t EntryCount() const;
  // Names in archive order (folder entries included).
  std::vector<std::string> EntryNames() const;

  // The first entry of the archive (an archive without entries is an error).
  ZipEntry ReadFirst(size_t maxBytes = kDefaultMaxEntryBytes) const;
  // The entry with exactly this name.
  ZipEntry Read(std::string_view name, size_t maxBytes = kDefaultMaxEntryBytes) const;
  ZipEntry ReadIndex(size_t index, size_t maxBytes = kDefaultMaxEntryBytes) const;

  // Whether a name may be used as a path below a folder: relative, no "."
  // or ".." segment, no drive, no backslash, no empty name.
  static bool IsSafeEntryName(std::string_view name);

  // Shortcut: the first entry of an archive held in memory.
  static ZipEntry ReadFirstEntry(std::span<const uint8_t> bytes, size_t maxBytes = kDefaultMaxEntryBytes);

 private:
  ZipArchive() = default;
  void Close();

  std::shared_ptr<std::vector<uint8_t>> _bytes;  // kept alive while _zip reads them
  zip* _zip = nullptr;
  std::string _error;
};

}  // namespace engine
