/*
 * Issues and checks expiring account tokens of the form payload.signature. The payload is the
 * claims as JSON in base64url, and the signature is an HMAC-SHA256 over that encoded text. Sign
 * and Verify share the encoding, Mac and the key rules, so both must change together. Verify
 * matches the signature before it decodes or parses the claims, and tests the expiry last.
 */
#include "engine/Cloud/SignedToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/Cloud/DatabaseKeys.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Three bytes become four characters; a rest of one byte gives two and a rest of two gives three,
// without padding. Example: the single byte 0x4D gives the values 19 and 16, so "TQ".
std::string Base64Url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The uint8_t casts matter where char is signed: a byte above 0x7F would otherwise extend its
    // sign over the neighbouring bits.
    uint32_t n =
        (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
  } else if (rest == 2) {
    uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
  }
  return out;
}

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// Unpadded base64url only; nothing for any other text.
std::optional<std::string> FromBase64Url(std::string_view text) {
  // One leftover character carries six bits, too few for a byte, so no encoder produces this
  // length.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  // Six bits enter per character and a byte leaves once eight are there. "TQ" gives 0x4D with four
  // zero bits left over; "TR" leaves 0001 and is refused. Older bits simply shift out of the
  // buffer.
  for (char c : text) {
    int value = Sextet(c);
    if (value < 0) return std::nullopt;
    buffer = (buffer << 6) | uint32_t(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  // The unused low bits of the last character must be zero (one encoding per value).
  if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

// Returns the raw digest bytes, not text; empty means failure, and both callers test for it.
std::string Mac(std::string_view data, std::string_view secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
           reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length) == nullptr) {
    return {};
  }
  return std::string(reinterpret_cast<const char*>(digest), length);
}

// 16 random bytes as 32 hex digits; empty without random bytes.
std::string RandomId() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    id += kDigits[b >> 4];
    id += kDigits[b & 15];
  }
  return id;
}

std::optional<SignedToken::Claims> Refuse(std::string* reason, const char* why) {
  if (reason != nullptr) *reason = why;
  return std::nullopt;
}

}  // namespace

// Applies the same key and name limits that Verify applies, and returns an empty text when a claim
// breaks them or no signature can be made.
std::string SignedToken::Sign(const Claims& claims, std::string_view secret) {
  if (secret.empty() || !DatabaseKeys::IsValidKey(claims.provider) ||
      !DatabaseKeys::IsValidKey(claims.accountId) || claims.name.size() > kMaxNameLength) {
    return {};
  }
  std::string id = claims.id.empty() ? RandomId() : claims.id;
  // Also catches a failed RandomId, since an empty id is not a valid key.
  if (!DatabaseKeys::IsValidKey(id)) return {};
  nlohmann::json body = {{"iss", claims.provider},
                         {"sub", claims.accountId},
                         {"name", claims.name},
                         {"exp", claims.expiresAt},
                         {"jti", id}};
  std::string payload = Base64Url(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  // Signing the encoded text lets Verify check the characters as received, without having to
  // reproduce the same JSON.
  std::string mac = Mac(payload, secret);
  if (mac.empty()) return {};
  return payload + "." + Base64Url(mac);
}

std::optional<SignedToken::Claims> SignedToken::Verify(std::string_view token, std::string_view secret,
                                                       int64_t now, std::string* reason) {
  if (secret.empty()) return Refuse(reason, "no signing secret is configured");
  if (token.empty() || token.size() > kMaxTokenLength)
    return Refuse(reason, "the token is empty or too long");
  size_t dot = token.find('.');
  // The dot is not in the base64url alphabet, so exactly one can appear, between the two parts.
  if (dot == std::string_view::npos || token.find('.', dot + 1) != std::string_view::npos) {
    return Refuse(reason, "the token is not in two parts");
  }
  std::string_view payload = token.substr(0, dot);
  std::optional<std::string> signature = FromBase64Url(token.substr(dot + 1));
  std::string expected = Mac(payload, secret);
  // The sizes must agree first, because the comparison reads expected.size() bytes from both.
  // CRYPTO_memcmp takes the same time wherever the first difference lies.
  if (!signature || expected.empty() || signature->size() != expected.size() ||
      CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) {
    return Refuse(reason, "the token's signature does not match");
  }
  std::optional<std::string> text = FromBase64Url(payload);
  if (!text) return Refuse(reason, "the token's claims are not readable");
  nlohmann::json body = nlohmann::json::parse(*text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return Refuse(reason, "the token's claims are not readable");
  auto iss = body.find("iss");
  auto sub = body.find("sub");
  auto name = body.find("name");
  auto exp = body.find("exp");
  auto jti = body.find("jti");
  // Each member is tested for presence before its type, as an end iterator must not be
  // dereferenced. A fractional expiry is refused.
  if (iss == body.end() || !iss->is_string() || sub == body.end() || !sub->is_string() ||
      name == body.end() || !name->is_string() || exp == body.end() || !exp->is_number_integer() ||
      jti == body.end() || !jti->is_string()) {
    return Refuse(reason, "the token's claims are incomplete");
  }
  Claims claims{iss->get<std::string>(), sub->get<std::string>(), name->get<std::string>(),
                exp->get<int64_t>(), jti->get<std::string>()};
  if (!DatabaseKeys::IsValidKey(claims.provider) || !DatabaseKeys::IsValidKey(claims.accountId) ||
      !DatabaseKeys::IsValidKey(claims.id) || claims.name.size() > kMaxNameLength) {
    return Refuse(reason, "the token names no valid account");
  }
  // The expiry second itself is already too late: with expiresAt 1000 the token passes at 999 and
  // fails at 1000.
  if (claims.expiresAt <= now) return Refuse(reason, "the token has expired");
  return claims;
}

// Reads the wall clock, so the value follows changes to the system time.
int64_t SignedToken::NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine
