/*
 * Works out where files live by trying sources in order: a folder set by the program, then the
 * environment, then a default built from the executable's or the user's home folder. Only the set
 * folders and the name of the last folder created are remembered, under one mutex; the rest is
 * looked up again at each call. PersistentFolder also creates its folder on disk, while DataFolder
 * just returns a path. The name tests work on text alone and don't touch the disk.
 */
#include "engine/Core/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/Core/Console.h"

namespace engine {

namespace {

struct PathsState {
  std::mutex mutex;
  std::optional<std::string> data;
  std::optional<std::string> persistent;
  std::string created;  // the persistent folder last made sure of
};

PathsState& State() {
  static PathsState* state = new PathsState();  // outlives every static user
  return *state;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Keeps the first character, so "/" stays the root while "/a//" becomes "/a".
std::string Trimmed(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  // Without HOME, the user database entry for the real user id is asked, and the current folder is
  // the last resort.
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return ".";
}

}  // namespace

std::string Paths::ExecutableFolder() {
  std::error_code ec;
  // On Linux this link points at the running binary, so the result doesn't depend on the working
  // directory.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return ".";
  return exe.parent_path().string();
}

std::string Paths::DataFolder() {
  PathsState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.data) return *s.data;
  }
  std::string env = Env("PANTRYDASH_DATA");
  if (!env.empty()) return Trimmed(env);
  // Beside the executable when installed; in a build tree the data folder is
  // one level up (build/release/data beside build/release/app/pantrydash).
  std::string exe = ExecutableFolder();
  std::string beside = Combine(exe, "data");
  std::error_code ec;
  // With an error code passed, a missing or unreadable folder counts as "no" instead of throwing.
  if (std::filesystem::is_directory(beside, ec)) return beside;
  std::string above = Combine(std::filesystem::path(exe).parent_path().string(), "data");
  if (std::filesystem::is_directory(above, ec)) return above;
  // Neither folder exists: the installed location is returned anyway, so the caller must be ready
  // for a path that isn't there.
  return beside;
}

void Paths::SetDataFolder(std::string folder) {
  PathsState& s = State();
  std::lock_guard lock(s.mutex);
  s.data = Trimmed(std::move(folder));
}

std::string Paths::PersistentFolder() {
  PathsState& s = State();
  std::string folder;
  {
    std::lock_guard lock(s.mutex);
    if (s.persistent) folder = *s.persistent;
  }
  if (folder.empty()) folder = Env("PANTRYDASH_PERSISTENT");
  // An empty text counts as unset at each step, so an empty setting or variable falls through to
  // the next source.
  if (folder.empty()) {
    // Only an absolute XDG_DATA_HOME counts.
    const std::string xdg = Env("XDG_DATA_HOME");
    folder = (!xdg.empty() && xdg.front() == '/') ? Combine(xdg, "pantrydash")
                                                  : Combine(HomeFolder(), ".local/share/pantrydash");
  }
  folder = Trimmed(folder);
  // The mutex is not recursive, so the first lock had to end before this one. Holding it here
  // keeps two threads from creating the folder and updating the record at once.
  std::lock_guard lock(s.mutex);
  if (s.created != folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      Console::Error("Paths: cannot create the persistent folder " + folder + ": " + ec.message());
    } else {
      // Recorded only on success: after a failure the path is still returned, and the next call
      // tries to create it again.
      s.created = folder;
    }
  }
  return folder;
}

void Paths::SetPersistentFolder(std::string folder) {
  PathsState& s = State();
  std::lock_guard lock(s.mutex);
  s.persistent = Trimmed(std::move(folder));
}

void Paths::Reset() {
  PathsState& s = State();
  std::lock_guard lock(s.mutex);
  s.data.reset();
  s.persistent.reset();
  s.created.clear();
}

std::string Paths::Combine(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  std::string out = a;
  if (out.back() != '/') out += '/';
  // Slashes leading b are skipped, so "/a/" and "//b" give "/a/b", and an absolute b stays below
  // a.
  size_t start = 0;
  while (start < b.size() && b[start] == '/') ++start;
  out.append(b, start, std::string::npos);
  return out;
}

bool Paths::IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  for (char c : fileName) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // be refused as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::optional<std::string> Paths::JoinFileName(const std::string& folder, std::string_view fileName) {
  if (!IsPlainFileName(fileName)) return std::nullopt;
  return Combine(folder, std::string(fileName));
}

bool Paths::HasParentSegment(std::string_view path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    // Whole segments are compared: "a/../b" is split into "a", ".." and "b" and matches, while
    // "a..b" is one segment and doesn't.
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace engine
