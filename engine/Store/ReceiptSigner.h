#pragma once
// Ed25519 signatures of store receipts (OpenSSL). Keys are raw 32-byte keys
// written as 64 hex digits.
//
//   auto pair = engine::ReceiptSigner::Generate();
//   std::string signature = engine::ReceiptSigner::Sign(pair->privateKey, text);
//   bool ok = engine::ReceiptSigner::Verify(pair->publicKey, text, signature);
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ReceiptSigner {
 public:
  struct KeyPair {
    std::string privateKey;
    std::string publicKey;
  };

  static std::optional<KeyPair> Generate();
  // The public key of a private key; nothing when it is not a key.
  static std::optional<std::string> PublicKeyOf(std::string_view privateKey);
  // Empty text when the key is not a key.
  static std::string Sign(std::string_view privateKey, std::string_view text);
  // False for a bad key, a bad signature or a changed text.
  static bool Verify(std::string_view publicKey, std::string_view text, std::string_view signature);
};

}  // namespace engine
