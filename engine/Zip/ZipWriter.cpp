/*
 * Collects named blocks of bytes and has libzip turn them into one archive held in memory. Add
 * copies its input, so callers may drop theirs at once; Finish writes the list out in order and
 * copies the finished archive into a vector. It leaves the list as it was, so more entries can be
 * added and Finish called again.
 */
#include "engine/Zip/ZipWriter.h"

#include <zip.h>

#include <cstring>

namespace engine {

void ZipWriter::Add(std::string_view name, std::span<const uint8_t> bytes) {
  _items.push_back({std::string(name), std::vector<uint8_t>(bytes.begin(), bytes.end())});
}

void ZipWriter::Add(std::string_view name, std::string_view text) {
  _items.push_back({std::string(name), std::vector<uint8_t>(text.begin(), text.end())});
}

std::optional<std::vector<uint8_t>> ZipWriter::Finish(std::string* error) const {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  zip_error_t zerror;
  zip_error_init(&zerror);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
  if (target == nullptr) {
    std::string why = zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    return fail(why);
  }
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
  if (archive == nullptr) {
    std::string why = zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    zip_source_free(target);
    return fail(why);
  }
  zip_error_fini(&zerror);
  // Keep the target alive after zip_close so that its bytes can be read.
  zip_source_keep(target);
  for (const Item& item : _items) {
    // libzip reads these bytes when the archive is closed and does not copy them here. The final
    // zero leaves ownership with _items, which must stay unchanged until zip_close returns.
    zip_source_t* source = zip_source_buffer(archive, item.bytes.data(), item.bytes.size(), 0);
    if (source == nullptr || zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      std::string why = zip_strerror(archive);
      // The archive owns a source only once zip_file_add has succeeded, so a source that was
      // refused is freed here.
      if (source != nullptr) zip_source_free(source);
      zip_discard(archive);
      zip_source_free(target);
      return fail(why);
    }
  }
  if (zip_close(archive) != 0) {
    std::string why = zip_strerror(archive);
    zip_discard(archive);
    zip_source_free(target);
    return fail(why);
  }
  std::vector<uint8_t> bytes;
  if (zip_source_open(target) == 0) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
      bytes.resize(static_cast<size_t>(stat.size));
      zip_int64_t read = bytes.empty() ? 0 : zip_source_read(target, bytes.data(), bytes.size());
      // A short read counts as a failure, and the empty vector carries it to the check below.
      if (read < 0 || static_cast<size_t>(read) != bytes.size()) bytes.clear();
    }
    zip_source_close(target);
  }
  zip_source_free(target);
  if (bytes.empty()) return fail("could not read back the archive");
  return bytes;
}

}  // namespace engine
