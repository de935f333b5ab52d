#pragma once
// One entry read out of a zip archive, or why it could not be read.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ZipEntry {
  bool ok = false;
  std::string name;            // the entry's name inside the archive
  std::vector<uint8_t> bytes;  // its uncompressed content
  std::string error;           // set when ok is false

  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

}  // namespace engine
