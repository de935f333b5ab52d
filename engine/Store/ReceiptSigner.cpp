/*
 * Makes Ed25519 keys, signs text and checks signatures through OpenSSL, with keys and signatures
 * passed in and out as hex text. Incoming hex goes through FromHex, which insists on the exact
 * length before OpenSSL sees the bytes, and outgoing bytes go through ToHex in lower case. The
 * OpenSSL objects sit in owning pointers, so the early returns free them. Failures come back as an
 * empty optional, an empty string or false.
 */
#include "engine/Store/ReceiptSigner.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;

// unique_ptr skips its deleter for null, so the result of a failed OpenSSL call can be wrapped
// directly and tested afterwards.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, ContextFree>;

std::string ToHex(const uint8_t* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: the byte 175 (10 * 16 + 15) becomes "af".
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 15]);
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view text, size_t bytes) {
  // The length must match exactly, so a 32-byte key takes 64 characters and a trailing newline is
  // enough to refuse it.
  if (text.size() != bytes * 2) return std::nullopt;
  std::vector<uint8_t> out(bytes);
  for (size_t i = 0; i < bytes; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return out;
}

KeyPtr PrivateKey(std::string_view hex) {
  auto raw = FromHex(hex, kKeyBytes);
  if (!raw) return nullptr;
  return KeyPtr(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
}

std::optional<std::string> RawPublic(EVP_PKEY* key) {
  uint8_t raw[kKeyBytes];
  size_t size = sizeof raw;
  // size goes in as the buffer's capacity and comes back as the number of bytes written.
  if (EVP_PKEY_get_raw_public_key(key, raw, &size) != 1 || size != kKeyBytes) return std::nullopt;
  return ToHex(raw, size);
}

}  // namespace

std::optional<ReceiptSigner::KeyPair> ReceiptSigner::Generate() {
  EVP_PKEY* made = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
      EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &made) != 1)
    return std::nullopt;
  // Ownership is taken right after generation, so the returns below free the key.
  KeyPtr key(made);
  uint8_t raw[kKeyBytes];
  size_t size = sizeof raw;
  if (EVP_PKEY_get_raw_private_key(key.get(), raw, &size) != 1 || size != kKeyBytes) return std::nullopt;
  auto publicKey = RawPublic(key.get());
  if (!publicKey) return std::nullopt;
  return KeyPair{ToHex(raw, size), *publicKey};
}

std::optional<std::string> ReceiptSigner::PublicKeyOf(std::string_view privateKey) {
  KeyPtr key = PrivateKey(privateKey);
  if (!key) return std::nullopt;
  return RawPublic(key.get());
}

std::string ReceiptSigner::Sign(std::string_view privateKey, std::string_view text) {
  KeyPtr key = PrivateKey(privateKey);
  ContextPtr context(EVP_MD_CTX_new());
  // The digest argument stays null because Ed25519 does its own hashing; OpenSSL does not accept a
  // separate digest for it.
  if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return {};
  uint8_t signature[kSignatureBytes];
  size_t size = sizeof signature;
  // Ed25519 needs the whole message in one call, so there is no update step.
  if (EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const uint8_t*>(text.data()),
                     text.size()) != 1)
    return {};
  return ToHex(signature, size);
}

bool ReceiptSigner::Verify(std::string_view publicKey, std::string_view text, std::string_view signature) {
  auto raw = FromHex(publicKey, kKeyBytes);
  auto signatureBytes = FromHex(signature, kSignatureBytes);
  if (!raw || !signatureBytes) return false;
  KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
  ContextPtr context(EVP_MD_CTX_new());
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  // OpenSSL returns 1 for a match and 0 or a negative value otherwise, so the comparison with 1
  // keeps an error from counting as a match.
  return EVP_DigestVerify(context.get(), signatureBytes->data(), signatureBytes->size(),
                          reinterpret_cast<const uint8_t*>(text.data()), text.size()) == 1;
}

}  // namespace engine
