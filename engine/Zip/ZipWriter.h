#pragma once
// Builds a zip archive in memory (libzip). Used by the bundle packer and by
// tests that need archives of their own.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ZipWriter {
 public:
  // Adds an entry; entries keep the order in which they were added. The name
  // is stored as given (the reader decides what it accepts).
  void Add(std::string_view name, std::span<const uint8_t> bytes);
  void Add(std::string_view name, std::string_view text);

  // The archive's bytes, or nothing with the reason in *error.
  std::optional<std::vector<uint8_t>> Finish(std::string* error = nullptr) const;

 private:
  struct Item {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Item> _items;
};

}  // namespace engine
