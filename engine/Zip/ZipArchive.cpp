/*
 * Opens zip archives through libzip and reads entries into memory under a size limit. FromMemory
 * and FromFile return an archive that is open or carries an error text, and the read methods
 * report failure in the returned ZipEntry. ReadFirst and Read only pick an index; ReadIndex does
 * the name check, the size checks and the inflating.
 */
#include "engine/Zip/ZipArchive.h"

#include <zip.h>

#include <utility>

namespace engine {

namespace {

// zip_open reports a bare code, so an error object is built to get its text. The text is copied
// before zip_error_fini, which may free it.
std::string LibzipError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

ZipEntry Failed(std::string name, std::string error) {
  ZipEntry entry;
  entry.name = std::move(name);
  entry.error = std::move(error);
  return entry;
}

}  // namespace

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : _bytes(std::move(other._bytes)),
      _zip(std::exchange(other._zip, nullptr)),
      _error(std::move(other._error)) {}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept {
  if (this != &other) {
    // The old archive must be closed before its bytes are replaced, because it still refers to
    // them.
    Close();
    _bytes = std::move(other._bytes);
    _zip = std::exchange(other._zip, nullptr);
    _error = std::move(other._error);
  }
  return *this;
}

ZipArchive::~ZipArchive() {
  Close();
}

void ZipArchive::Close() {
  if (_zip != nullptr) {
    // Comes before the bytes are released, and drops the handle without writing anything back.
    zip_discard(_zip);
    _zip = nullptr;
  }
  _bytes.reset();
}

ZipArchive ZipArchive::FromMemory(std::span<const uint8_t> bytes) {
  ZipArchive archive;
  if (bytes.empty()) {
    archive._error = "empty archive data";
    return archive;
  }
  archive._bytes = std::make_shared<std::vector<uint8_t>>(bytes.begin(), bytes.end());
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which belongs to _bytes.
  zip_source_t* source = zip_source_buffer_create(archive._bytes->data(), archive._bytes->size(), 0, &error);
  if (source == nullptr) {
    archive._error = zip_error_strerror(&error);
    zip_error_fini(&error);
    archive._bytes.reset();
    return archive;
  }
  // On success the archive takes over the source; on failure it still belongs to the caller, hence
  // the zip_source_free below. ZIP_CHECKCONS makes inconsistent archives fail here instead of
  // during a read.
  archive._zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive._zip == nullptr) {
    archive._error = zip_error_strerror(&error);
    zip_source_free(source);
    archive._bytes.reset();
  }
  zip_error_fini(&error);
  return archive;
}

ZipArchive ZipArchive::FromFile(const std::filesystem::path& path) {
  ZipArchive archive;
  int code = 0;
  archive._zip = zip_open(path.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (archive._zip == nullptr) archive._error = LibzipError(code);
  return archive;
}

size_t ZipArchive::EntryCount() const {
  if (_zip == nullptr) return 0;
  zip_int64_t count = zip_get_num_entries(_zip, 0);
  return count < 0 ? 0 : static_cast<size_t>(count);
}

std::vector<std::string> ZipArchive::EntryNames() const {
  std::vector<std::string> names;
  size_t count = EntryCount();
  names.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(_zip, i, ZIP_FL_ENC_GUESS);
    // A missing name becomes an empty string, so positions in the list still match the indices
    // ReadIndex takes.
    names.emplace_back(name != nullptr ? name : "");
  }
  return names;
}

bool ZipArchive::IsSafeEntryName(std::string_view name) {
  if (name.empty()) return false;
  if (name.find('\\') != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.front() == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..."
  size_t start = 0;
  // The <= lets the loop visit the empty segment after a trailing slash. "a/b/" has size 4 and
  // gives "a", "b" and an empty segment at 4, which is accepted; "a//b" has its empty segment at 2
  // and is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    if (segment == ".." || segment == ".") return false;
    // An empty segment is allowed only as the trailing slash of a folder.
    if (segment.empty() && end != name.size()) return false;
    start = end + 1;
  }
  return true;
}

ZipEntry ZipArchive::ReadFirst(size_t maxBytes) const {
  if (_zip == nullptr) return Failed("", "archive not open: " + _error);
  if (EntryCount() == 0) return Failed("", "archive has no entries");
  return ReadIndex(0, maxBytes);
}

ZipEntry ZipArchive::Read(std::string_view name, size_t maxBytes) const {
  if (_zip == nullptr) return Failed(std::string(name), "archive not open: " + _error);
  // libzip needs a terminated string, which a string_view does not promise.
  std::string key(name);
  zip_int64_t index = zip_name_locate(_zip, key.c_str(), ZIP_FL_ENC_GUESS);
  if (index < 0) return Failed(key, "no entry named " + key);
  return ReadIndex(static_cast<size_t>(index), maxBytes);
}

ZipEntry ZipArchive::ReadIndex(size_t index, size_t maxBytes) const {
  if (_zip == nullptr) return Failed("", "archive not open: " + _error);
  if (index >= EntryCount()) return Failed("", "entry index out of range");
  const char* rawName = zip_get_name(_zip, index, ZIP_FL_ENC_GUESS);
  std::string name = rawName != nullptr ? rawName : "";
  if (!IsSafeEntryName(name)) return Failed(name, "unsafe entry name refused: " + name);

  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(_zip, index, 0, &stat) != 0) return Failed(name, zip_strerror(_zip));
  // Refuses by the declared size before anything is inflated, which also keeps the reserve below
  // within maxBytes.
  if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > maxBytes) {
    return Failed(name,
                  "entry " + name + " is larger than the limit of " + std::to_string(maxBytes) + " bytes");
  }

  zip_file_t* file = zip_fopen_index(_zip, index, 0);
  if (file == nullptr) return Failed(name, zip_strerror(_zip));
  ZipEntry entry;
  entry.name = name;
  // The declared size is only a hint: the stream itself is bounded.
  if ((stat.valid & ZIP_STAT_SIZE) != 0) entry.bytes.reserve(static_cast<size_t>(stat.size));
  uint8_t buffer[16384];
  bool failed = false;
  std::string error;
  while (true) {
    zip_int64_t read = zip_fread(file, buffer, sizeof(buffer));
    if (read < 0) {
      failed = true;
      error = zip_file_strerror(file);
      break;
    }
    if (read == 0) break;
    // Checked before the chunk is added, so the result never exceeds the limit, while an entry of
    // exactly maxBytes passes. With a limit of 20000, a first chunk of 16384 fits and a second
    // one, making 32768, fails.
    if (entry.bytes.size() + static_cast<size_t>(read) > maxBytes) {
      failed = true;
      error = "entry " + name + " inflates beyond the limit of " + std::to_string(maxBytes) + " bytes";
      break;
    }
    entry.bytes.insert(entry.bytes.end(), buffer, buffer + read);
  }
  // Failures leave the loop with break instead of returning, so the file is closed on every path.
  // The error text was copied earlier because it belongs to the file.
  zip_fclose(file);
  // Returns a new entry, so bytes read before the failure are dropped.
  if (failed) return Failed(name, error);
  entry.ok = true;
  return entry;
}

ZipEntry ZipArchive::ReadFirstEntry(std::span<const uint8_t> bytes, size_t maxBytes) {
  // The archive lives only for this call; the returned entry holds its own copy of the data.
  ZipArchive archive = FromMemory(bytes);
  if (!archive.IsOpen()) return Failed("", "not a readable zip archive: " + archive.Error());
  return archive.ReadFirst(maxBytes);
}

}  // namespace engine
