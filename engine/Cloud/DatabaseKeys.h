#pragma once
// The names that may address a database child. Names travel in request
// paths and come partly from outside (a social-network id, a link read back
// from the server), so both the client and the server accept only these
// shapes and refuse the rest.
#include <cstddef>
#include <string_view>

namespace engine {

class DatabaseKeys {
 public:
  static constexpr size_t kMaxKeyLength = 128;

  // 1 to 128 of A-Z, a-z, 0-9, '_' and '-': account keys and node names.
  static bool IsValidKey(std::string_view key);
  // 32 lower-case hexadecimal digits in groups 8-4-4-4-12 joined by hyphens
  // (the form the profile ids are made in).
  static bool IsCanonicalGuid(std::string_view text);
};

}  // namespace engine
