/*
 * Makes random GUID text and checks the shape of existing text. NewGuid fills 16 bytes through
 * FillRandom, sets the version and variant bits, then writes them as hex; IsWellFormed checks
 * length, hyphens and digits but not those bits.
 */
#include "Main/Managers/DataManager/Guid.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace game {

namespace {

void FillRandom(uint8_t* data, size_t size) {
  size_t filled = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
  // continues from what is already filled.
  while (filled < size) {
    const ssize_t got = ::getrandom(data + filled, size - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    filled += static_cast<size_t>(got);
  }
  if (filled == size) return;
  // No getrandom: the kernel's device.
  FILE* device = std::fopen("/dev/urandom", "rb");
  if (device != nullptr) {
    filled += std::fread(data + filled, 1, size - filled, device);
    std::fclose(device);
  }
  if (filled != size) throw std::runtime_error("The system's random source is not available");
}

}  // namespace

std::string Guid::NewGuid() {
  std::array<uint8_t, 16> bytes{};
  FillRandom(bytes.data(), bytes.size());
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF, so this group starts
  // with 8, 9, a or b.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

bool Guid::IsWellFormed(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

}  // namespace game
