#pragma once
// SHA-256 digests (OpenSSL libcrypto) as lower-case hexadecimal text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
 public:
  static std::string Hex(std::span<const uint8_t> bytes);
  // Compares two hexadecimal digests ignoring letter case; an empty text
  // never matches.
  static bool Matches(std::string_view expectedHex, std::string_view actualHex);
};

}  // namespace engine
