/*
 * Reads and writes files through POSIX descriptors, turning errno values into console messages.
 * The atomic writers all end in WriteReplacing, which fills a uniquely named temporary file beside
 * the target and renames it into place. Paths of temporaries being written are kept in a
 * mutex-guarded set, which RemoveStaleTemporaries consults before deleting. Reading goes through
 * ReadAll, and both replacing and appending use WriteAll.
 */
#include "engine/Core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/Core/Console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<int> gFailWrites{0};
// Combined with the process id in temporary names, so simultaneous writes to one target get
// separate files.
std::atomic<uint64_t> gTempCounter{0};

struct InFlight {
  std::mutex mutex;
  std::set<std::string> paths;
};

InFlight& InFlightTemps() {
  static InFlight* state = new InFlight();  // outlives every static user
  return *state;
}

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Reads a whole file; errno-style error code in `error` (0 on success).
bool ReadAll(const std::string& path, std::string& out, int& error) {
  error = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat st {};
  // A folder can be opened read-only, so it is recognised here and reported as EISDIR before any
  // read.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = EISDIR;
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0) {
      // A signal interrupted the call before any data arrived; this is not a failure, so read
      // again.
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// A single write may take fewer bytes than asked, so this loops until everything is written. On
// false, errno still holds the reason, and callers must save it before their next system call.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A rename changes the folder's entries, not the file's contents, so the folder needs its own sync
// for the new name to survive a power loss.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse to sync folders; the rename already happened
  ::close(fd);
}

// "<digits>-<digits>.pdtmp" at the end of a name, after a '.'.
bool IsOurTemporaryName(const std::string& name) {
  const std::string_view suffix = Files::kTempSuffix;
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  const std::string stem = name.substr(0, name.size() - suffix.size());
  const size_t dot = stem.rfind('.');
  if (dot == std::string::npos) return false;
  // For "save.json.4120-7.pdtmp" the tag is "4120-7". Digits are required on both sides of the
  // dash and a second dash is refused, so other files that merely end in the suffix are not
  // matched.
  const std::string tag = stem.substr(dot + 1);
  const size_t dash = tag.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= tag.size()) return false;
  for (size_t i = 0; i < tag.size(); ++i) {
    if (i == dash) continue;
    if (tag[i] < '0' || tag[i] > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::string& path) {
  std::string out;
  int error = 0;
  if (!ReadAll(path, out, error)) {
    if (error != ENOENT) Console::Error("Files: cannot read " + path + ": " + ErrnoText(error));
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
  auto text = ReadText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool Files::WriteAtomic(const std::string& path, std::span<const uint8_t> data, bool durable) {
  return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                     durable);
}

bool Files::WriteAtomic(const std::string& path, std::string_view data, bool durable) {
  return WriteReplacing(path, data, durable, 0644);
}

bool Files::WriteAtomicOwnerOnly(const std::string& path, std::string_view data) {
  return WriteReplacing(path, data, true, 0600);
}

// The target is replaced by a newly created file, so its permissions come from mode (less the
// process umask), not from the file that was there before.
bool Files::WriteReplacing(const std::string& path, std::string_view data, bool durable, unsigned mode) {
  if (path.empty()) {
    Console::Error("Files: cannot write a file with an empty path");
    return false;
  }
  const fs::path target(path);
  std::string folder = target.parent_path().string();
  // A bare file name has no parent path; "." gives the folder check and the later folder sync
  // something to open.
  if (folder.empty()) folder = ".";
  if (!IsDirectory(folder) && !CreateDirectories(folder)) return false;

  const std::string temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++gTempCounter) +
                           std::string(kTempSuffix);
  InFlight& inFlight = InFlightTemps();
  {
    // Registered before the file exists, so a cleanup on another thread cannot find it on disk and
    // take it for a leftover.
    std::lock_guard lock(inFlight.mutex);
    inFlight.paths.insert(temp);
  }
  // Common exit for failures once the name is registered. The error code is passed by value
  // because unlink may overwrite errno before the message is built.
  auto fail = [&](const std::string& what, int error) {
    ::unlink(temp.c_str());
    {
      std::lock_guard lock(inFlight.mutex);
      inFlight.paths.erase(temp);
    }
    Console::Error("Files: cannot write " + path + " (" + what + "): " + ErrnoText(error));
    return false;
  };

  // O_EXCL refuses a name that already exists, so the data goes only into a file created by this
  // call.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return fail("create temporary file", errno);

  if (TakeFailedWriteForTests()) {
    // Half the data is written first, so the simulated failure leaves a partial temporary file for
    // fail to remove.
    WriteAll(fd, data.data(), data.size() / 2);
    ::close(fd);
    return fail("write", EIO);
  }
  if (!WriteAll(fd, data.data(), data.size())) {
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(fd);
    return fail("write", error);
  }
  // The contents must reach the disk before the rename; otherwise a crash could leave the new name
  // pointing at missing or partial data.
  if (durable && ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail("flush", error);
  }
  // Some file systems report a delayed write error only at close, so this is checked while the old
  // file is still in place.
  if (::close(fd) != 0) return fail("close", errno);
  // Both names are in one folder, so the rename replaces the target in a single step and readers
  // see either the old file or the new one.
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);
  {
    std::lock_guard lock(inFlight.mutex);
    inFlight.paths.erase(temp);
  }
  if (durable) SyncFolder(folder);
  return true;
}

// O_APPEND places each write at the current end of the file. If a later write fails, the bytes
// already appended stay there.
bool Files::AppendText(const std::string& path, std::string_view data) {
  const fs::path target(path);
  const std::string folder = target.parent_path().string();
  if (!folder.empty() && !IsDirectory(folder) && !CreateDirectories(folder)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    Console::Error("Files: cannot open " + path + " for appending: " + ErrnoText(errno));
    return false;
  }
  const bool ok = WriteAll(fd, data.data(), data.size());
  // Meaningful only when ok is false; taken before close can change it.
  const int error = errno;
  ::close(fd);
  if (!ok) Console::Error("Files: cannot append to " + path + ": " + ErrnoText(error));
  return ok;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Console::Error("Files: cannot delete " + path + ": " + ErrnoText(errno));
  return false;
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path)) {
    Console::Error("Files: cannot create the folder " + path + ": " +
                   (ec ? ec.message() : std::string("a file is in the way")));
    return false;
  }
  return true;
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  // Names are collected first and deleted afterwards, so the folder is not changed while it is
  // being iterated.
  std::vector<std::string> stale;
  for (const auto& entry : it) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    if (IsOurTemporaryName(entry.path().filename().string())) stale.push_back(entry.path().string());
  }
  InFlight& inFlight = InFlightTemps();
  int removed = 0;
  for (const auto& path : stale) {
    {
      std::lock_guard lock(inFlight.mutex);
      if (inFlight.paths.count(path) != 0) continue;  // a write of ours still running
    }
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

bool Files::TakeFailedWriteForTests() {
  // A failed exchange reloads n, so the loop retries with the current count. With one failure
  // pending and two threads asking, one gets true and the other sees 0 and gets false.
  for (int n = gFailWrites.load(); n > 0;) {
    if (gFailWrites.compare_exchange_weak(n, n - 1)) return true;
  }
  return false;
}

void Files::FailNextWritesForTests(int count) {
  gFailWrites.store(count < 0 ? 0 : count);
}

}  // namespace engine
