#pragma once
// File helpers. Failures are logged to the engine console as errors and
// reported by the return value; nothing throws.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  // The suffix of our temporary files ("<target>.<pid>-<n>.pdtmp").
  static constexpr std::string_view kTempSuffix = ".pdtmp";

  // Empty optional when the file is missing or unreadable (a missing file is
  // not logged).
  static std::optional<std::string> ReadText(const std::string& path);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);

  // Replaces the file in one step: writes a temporary file in the same
  // folder, flushes it (fsync when durable), renames it over the target (and
  // fsyncs the folder when durable). On failure the old file is left intact,
  // the temporary file removed, and false returned. Creates missing folders.
  static bool WriteAtomic(const std::string& path, std::string_view data, bool durable = true);
  static bool WriteAtomic(const std::string& path, std::span<const uint8_t> data, bool durable = true);
  // WriteAtomic for files only their owner may read or write (mode 0600 from
  // the first byte on): credentials, sessions.
  static bool WriteAtomicOwnerOnly(const std::string& path, std::string_view data);
  // Appends to a file, creating it when missing (not atomic).
  static bool AppendText(const std::string& path, std::string_view data);

  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  // Deletes a file; true when it is gone afterwards (also when it never existed).
  static bool Delete(const std::string& path);
  static bool CreateDirectories(const std::string& path);
  // Removes the temporary files of WriteAtomic calls that never finished (a
  // killed process) directly in the folder; returns how many were removed.
  static int RemoveStaleTemporaries(const std::string& folder);

  // Makes the next `count` WriteAtomic calls fail after writing part of the
  // temporary file (tests of the failure path).
  static void FailNextWritesForTests(int count);
  // Takes one of those failures for a write that is not a WriteAtomic call
  // (a database commit); false when none is pending.
  static bool TakeFailedWriteForTests();

 private:
  static bool WriteReplacing(const std::string& path, std::string_view data, bool durable, unsigned mode);
};

}  // namespace engine
