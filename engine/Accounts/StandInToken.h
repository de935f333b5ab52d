#pragma once
// The credentials the sign-in stand-ins hand out: SignedTokens signed with
// the current app configuration's SignInTokenSecret, valid for an hour, or
// with a flaw on purpose so that the server's refusal can be tried.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class StandInToken {
 public:
  static constexpr int64_t kLifetimeSeconds = 3600;

  enum class Flaw {
    None = 0,
    BadSignature = 1,  // signed with something that is not the secret
    Expired = 2,       // expired a minute ago
  };

  // The token, or empty with the reason in `error` (no secret configured,
  // an account id that is no valid key).
  static std::string Issue(std::string_view provider, const std::string& accountId, const std::string& name,
                           Flaw flaw, std::string* error, int64_t* expiresAt = nullptr);
};

}  // namespace engine
