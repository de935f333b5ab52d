/*
 * Computes a digest in one OpenSSL call and compares digests as text, accepting either letter case
 * on both sides.
 */
#include "engine/Bundles/Sha256.h"

#include <openssl/evp.h>

namespace engine {

std::string Sha256::Hex(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest gives an empty text, which Matches refuses on either side.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High four bits first: byte 0xA7 becomes "a7", so 32 bytes give 64 characters.
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

bool Sha256::Matches(std::string_view expectedHex, std::string_view actualHex) {
  if (expectedHex.empty() || expectedHex.size() != actualHex.size()) return false;
  for (size_t i = 0; i < expectedHex.size(); ++i) {
    char a = expectedHex[i], b = actualHex[i];
    if (a >= 'A' && a <= 'F') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'F') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace engine
