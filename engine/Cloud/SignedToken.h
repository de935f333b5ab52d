#pragma once
// The credentials of our sign-in stand-ins: a signed token naming an account.
//
//   token = base64url(claims JSON) "." base64url(HMAC-SHA-256(secret, first part))
//   claims = {"iss": provider, "sub": account id, "name": display name, "exp": unix seconds,
//             "jti": a random id of this one token}
//
// The id makes two tokens for one account in the same second differ, so the
// server can let each token serve one sign-in only.
// The platform sign-in and the social-network SDK stand-ins sign them; the
// database server's sign-in verifies them. Every party holds the secret (the
// app configuration key SignInTokenSecret), so a token proves which stand-in
// issued it, not who holds it. Tokens and the secret are credentials: never
// log them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SignedToken {
 public:
  struct Claims {
    std::string provider;   // "iss": who issued it, a key like "platform"
    std::string accountId;  // "sub": an account key (see DatabaseKeys::IsValidKey)
    std::string name;       // "name"
    int64_t expiresAt = 0;  // "exp": seconds since 1970-01-01 UTC
    std::string id;         // "jti": Sign draws a random one when empty; a valid key
  };

  static constexpr size_t kMaxTokenLength = 4096;
  static constexpr size_t kMaxNameLength = 256;

  // Empty when the secret is empty or the claims cannot be signed (a
  // provider, account id or token id that is no valid key, a name over the
  // limit, no random bytes for the id).
  static std::string Sign(const Claims& claims, std::string_view secret);
  // The claims of a token signed with `secret` that expires after `now`;
  // nothing otherwise, with the reason (free of the token) in `reason`.
  static std::optional<Claims> Verify(std::string_view token, std::string_view secret, int64_t now,
                                      std::string* reason = nullptr);

  // Seconds since 1970-01-01 UTC on the system clock.
  static int64_t NowUnixSeconds();
};

}  // namespace engine
